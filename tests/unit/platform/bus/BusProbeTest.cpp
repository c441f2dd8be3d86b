// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus is asked before anything connects to it: a daemon that answers is found,
// one that takes connections and never answers is given up within the time limit, and a
// socket that nobody listens on is told apart from both.

#include "bus/BusProbe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstring>

#include "PrivateBus.h"
#include "ScopedEnvironment.h"

namespace {

// The limit given to each probe. The tests allow five times as much, 1500 ms, so a slow machine
// passes but a probe that hangs does not.
constexpr int kLimitMs = 300;

// A socket that takes connections into its queue and never reads them, as a stopped daemon.
class SilentListener {
 public:
  // The kernel completes connections into the listen queue without any accept, so a client
  // connects, may even send, and then waits in vain.
  explicit SilentListener(const std::string& path) {
    descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and the last byte is left alone, so the path stays terminated. A
    // longer path would be cut short.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ =
        ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(descriptor_, 8) == 0;
  }
  // Closing leaves the socket's file in place; the temporary folder around it removes that.
  ~SilentListener() { ::close(descriptor_); }
  // Copies would share one descriptor and close it twice.
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  bool Listening() const { return bound_; }

 private:
  int descriptor_ = -1;
  bool bound_ = false;
};

struct Probed {
  BusProbe result;
  qint64 milliseconds;
};

// Measures around the call, so a test can check the time taken as well as the answer.
Probed Probe(const std::string& address) {
  QElapsedTimer clock;
  clock.start();
  const BusProbe result = ProbeSessionBus(address, kLimitMs);
  return {result, clock.elapsed()};
}

// Escapes every byte, needed or not, so the prober has to decode the whole value: "/b" becomes
// "%2F%62".
std::string PercentEscaped(const std::string& path) {
  std::string escaped;
  static const char* kHex = "0123456789ABCDEF";
  for (const char c : path) {
    escaped += '%';
    // Without the cast a byte above 0x7f could be negative, and so would the index into the
    // digits.
    escaped += kHex[static_cast<unsigned char>(c) >> 4];
    escaped += kHex[static_cast<unsigned char>(c) & 0xf];
  }
  return escaped;
}

}  // namespace

TEST(BusProbeTest, ADaemonThatAnswersIsFoundAndAStoppedOneIsGivenUpWithinTheLimit) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
  const std::string address = bus.Address().toStdString();
  // Cuts out what lies between the first equals sign and the first comma. In
  // "unix:path=/t/b,guid=1" these are at 9 and 14, and the 14 - 9 - 1 = 4 characters from 10 on
  // give "/t/b". It relies on the path being the first key and another key following.
  const std::string path =
      address.substr(address.find('=') + 1, address.find(',') - address.find('=') - 1);

  EXPECT_EQ(Probe(address).result, BusProbe::Answers);
  EXPECT_EQ(Probe("unix:path=" + PercentEscaped(path)).result, BusProbe::Answers)
      << "an address's value may be escaped";
  EXPECT_EQ(Probe("unix:path=/nonexistent/bus;" + address).result, BusProbe::Answers)
      << "the next address is tried, as the bus library does";

  ::kill(static_cast<pid_t>(bus.ProcessId()), SIGSTOP);
  // A stopped process keeps its listening socket, so connecting still works and only the answer is
  // missing. That is Silent, not Absent.
  const Probed stopped = Probe(address);
  ::kill(static_cast<pid_t>(bus.ProcessId()), SIGCONT);
  EXPECT_EQ(stopped.result, BusProbe::Silent);
  EXPECT_LT(stopped.milliseconds, 5 * kLimitMs) << "the time limit was not kept";
  EXPECT_EQ(Probe(address).result, BusProbe::Answers) << "it answers again once it goes on";
}

TEST(BusProbeTest, EachKindOfAddressIsToldApart) {
  QTemporaryDir folder;
  const std::string silentPath = folder.path().toStdString() + "/silent";
  SilentListener silent(silentPath);
  ASSERT_TRUE(silent.Listening());
  // Nothing is ever created at this path, so connecting to it fails at once.
  const std::string missing = folder.path().toStdString() + "/missing";

  struct Case {
    const char* what;
    std::string address;
    BusProbe expected;
  };
  // Semicolons separate the addresses of a list, which are tried in order until one has a
  // listener, even a silent one. Answers also stands for addresses that are not probed at all:
  // those are left to the bus library.
  const Case cases[] = {
      {"a socket that never answers", "unix:path=" + silentPath + ",guid=0123", BusProbe::Silent},
      {"nothing listens", "unix:path=" + missing, BusProbe::Absent},
      {"no listener in the whole list", "unix:path=" + missing + ";unix:abstract=pacequill-none",
       BusProbe::Absent},
      {"the first that listens decides", "unix:path=" + missing + ";unix:path=" + silentPath,
       BusProbe::Silent},
      {"a transport that is not probed", "tcp:host=localhost,port=1", BusProbe::Answers},
      {"no bus, as tests and sandboxes set it", "disabled:", BusProbe::Answers},
  };
  for (const Case& c : cases) {
    const Probed probed = Probe(c.address);
    EXPECT_EQ(probed.result, c.expected) << c.what;
    EXPECT_LT(probed.milliseconds, 5 * kLimitMs) << c.what;
  }
}

TEST(BusProbeTest, WithoutAnAddressTheRuntimeFoldersBusIsAsked) {
  QTemporaryDir runtime;
  ScopedEnvironment environment;
  // The folder is new and has no socket in it, so the first probe finds nothing to ask.
  environment.Set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  EXPECT_EQ(Probe("").result, BusProbe::Answers) << "no bus there: left to the bus library";

  // Now a socket stands under the name "bus", and both an empty address and "unix:runtime=yes"
  // must lead to it.
  SilentListener silent(runtime.path().toStdString() + "/bus");
  ASSERT_TRUE(silent.Listening());
  EXPECT_EQ(Probe("").result, BusProbe::Silent);
  EXPECT_EQ(Probe("unix:runtime=yes").result, BusProbe::Silent);
}
