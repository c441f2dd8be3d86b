// SPDX-License-Identifier: GPL-3.0-or-later
// Two running copies of the real program and one settings record.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Whether a process holds an exclusive lock on the file, as the kernel lists the locks.
bool Locked(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return false;
  }
  char file[64];
  std::snprintf(file, sizeof file, " %02x:%02x:%lu ", major(status.st_dev), minor(status.st_dev),
                static_cast<unsigned long>(status.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    if (line.find(" FLOCK ") != std::string::npos && line.find(" WRITE ") != std::string::npos &&
        line.find(file) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// What happens to the files of a folder, as the kernel tells it.
class FolderWatch {
 public:
  struct Event {
    std::string name;
    uint32_t mask;
  };

  explicit FolderWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(descriptor_, folder.c_str(), IN_ALL_EVENTS), 0);
  }
  ~FolderWatch() { close(descriptor_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // The events that come within the time.
  std::vector<Event> Events(int milliseconds) {
    std::vector<Event> events;
    pollfd waiting{descriptor_, POLLIN, 0};
    while (poll(&waiting, 1, milliseconds) == 1) {
      alignas(inotify_event) char buffer[4096];
      const ssize_t length = read(descriptor_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        events.push_back({event->len > 0 ? event->name : "", event->mask});
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return events;
  }

 private:
  int descriptor_;
};

class TwoCopiesTest : public ::testing::Test {
 protected:
  // The program as a user starts it, but each copy with a runtime folder of its own and no
  // session bus, so that neither copy's one-copy check sees the other: only the record's
  // lock is left to keep them apart.
  QProcessEnvironment Environment(const QTemporaryDir& runtime) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config_.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.remove("SESSION_MANAGER");
    return environment;
  }

  std::string Folder() const { return config_.path().toStdString() + "/pacequill"; }

  QStringList FilesInFolder() const {
    return QDir(QString::fromStdString(Folder()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir config_;
  QTemporaryDir runtimeOne_;
  QTemporaryDir runtimeTwo_;
};

TEST_F(TwoCopiesTest, ASecondCopyEndsWithStatus3BeforeItReadsOrWritesTheRecord) {
  const std::string record = Folder() + "/user.reg";
  QDir().mkpath(QString::fromStdString(Folder()));
  std::ofstream(record) << "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n"
                           "\"TotalWork\"=\"3725\"\n";
  FolderWatch watch(Folder());

  QProcess first;
  first.setProcessEnvironment(Environment(runtimeOne_));
  first.start(PACEQUILL_PROGRAM, {"25", "5", "4"});
  ASSERT_TRUE(first.waitForStarted(10000));
  // The first copy has read the record once it closes it again.
  bool read = false;
  for (int wait = 0; wait < 600 && !read; ++wait) {
    for (const FolderWatch::Event& event : watch.Events(50)) {
      read = read || (event.name == "user.reg" && (event.mask & IN_CLOSE_NOWRITE) != 0);
    }
  }
  ASSERT_TRUE(read) << first.readAllStandardError().toStdString();
  EXPECT_TRUE(Locked(record + ".lock"));
  watch.Events(200);

  QProcess second;
  second.setProcessEnvironment(Environment(runtimeTwo_));
  second.start(PACEQUILL_PROGRAM, {"10", "2", "5"});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 3);
  const std::string told = second.readAllStandardError().toStdString();
  EXPECT_NE(told.find("pacequill: another running Pacequill uses the settings file " + record),
            std::string::npos)
      << told;
  // Only the folder and the lock file were looked at, by opening them.
  for (const FolderWatch::Event& event : watch.Events(200)) {
    EXPECT_TRUE((event.name == "user.reg.lock" || event.name.empty()) &&
                (event.mask & ~(IN_OPEN | IN_CLOSE_NOWRITE | IN_ACCESS | IN_ISDIR)) == 0)
        << event.name << " " << std::hex << event.mask;
  }

  // The first copy's end saves its own numbers onto its total.
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  const std::string saved = ReadFile(record);
  for (const char* value :
       {"\"TotalWork\"=\"3725\"\n", "\"Work\"=\"25\"\n\"Break\"=\"5\"\n\"Repeat\"=\"4\"\n"}) {
    EXPECT_NE(saved.find(value), std::string::npos) << value << saved;
  }
  EXPECT_FALSE(Locked(record + ".lock"));
}

// The lock file removed, or replaced by a link to another file, while the first copy runs.
TEST_F(TwoCopiesTest, ASecondCopyIsKeptAwayWhenTheLockFileIsRemovedOrReplaced) {
  const std::string lock = Folder() + "/user.reg.lock";
  const std::string elsewhere = config_.path().toStdString() + "/elsewhere.lock";
  struct Case {
    const char* what;
    std::function<void()> sidestep;
  };
  for (const Case& c : {Case{"removed", [&] { ::unlink(lock.c_str()); }},
                        Case{"a link to another file", [&] {
                               ::unlink(lock.c_str());
                               std::ofstream(elsewhere) << "";
                               ::symlink(elsewhere.c_str(), lock.c_str());
                             }}}) {
    QProcess first;
    first.setProcessEnvironment(Environment(runtimeOne_));
    first.start(PACEQUILL_PROGRAM, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    for (int wait = 0; wait < 600 && !Locked(lock); ++wait) {
      QThread::msleep(50);
    }
    ASSERT_TRUE(Locked(lock)) << c.what << first.readAllStandardError().toStdString();
    c.sidestep();

    QProcess second;
    second.setProcessEnvironment(Environment(runtimeTwo_));
    second.start(PACEQUILL_PROGRAM, {});
    const bool ended = second.waitForFinished(15000);
    if (!ended) {
      second.kill();
      second.waitForFinished(10000);
    }
    EXPECT_TRUE(ended) << c.what << ": a second copy runs";
    EXPECT_EQ(second.exitCode(), 3) << c.what;
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    ::unlink(lock.c_str());
  }
}

}  // namespace
