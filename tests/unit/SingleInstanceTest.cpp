/*
 * Checks that one program runs per user and display, and that a later start makes the running one
 * show its window. The fixture points XDG_RUNTIME_DIR at a private folder, so a copy of the
 * program in real use is not disturbed. Claim decides between First and OtherShown; the running
 * instance can answer only while its thread handles events, which ClaimFromAnotherStart sees to.
 */
#include "SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    ::chmod(runtime_.path().toUtf8().constData(), 0700);
    // Saved before it is replaced, for TearDown to put back; the mode 0700 set above is needed for
    // the folder to be accepted.
    saved_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }

  // The common stem of the socket and lock files; the display's name is part of it.
  std::string Base() const {
    return runtime_.path().toStdString() + "/pacequill-" + SingleInstance::DisplayName();
  }

  // A later start claims from another thread, as another process would, while this thread
  // goes on taking events as the running program does.
  static SingleInstance::Outcome ClaimFromAnotherStart() {
    SingleInstance later(nullptr);
    // Only Claim runs on the other thread. Calling it here would block the events that the running
    // instance needs to reply.
    auto outcome = std::async(std::launch::async, [&later] { return later.Claim(); });
    // Bounds the event loop; get() below still waits for the thread to end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (outcome.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents();
    }
    return outcome.get();
  }

  QTemporaryDir runtime_;
  QByteArray saved_;
};

TEST_F(SingleInstanceTest, ALaterStartAsksTheRunningOneToShowItsWindow) {
  SingleInstance running(nullptr);
  int shown = 0;
  running.OnShowRequested = [&shown] { ++shown; };
  ASSERT_EQ(running.Claim(), SingleInstance::Outcome::First);

  EXPECT_EQ(ClaimFromAnotherStart(), SingleInstance::Outcome::OtherShown);
  EXPECT_EQ(shown, 1);
  // A second request shows that the running instance goes on listening after the first.
  EXPECT_EQ(ClaimFromAnotherStart(), SingleInstance::Outcome::OtherShown);
  EXPECT_EQ(shown, 2);
}

TEST_F(SingleInstanceTest, WhatAKilledProgramLeftBehindDoesNotStopTheNextStart) {
  // A socket nobody listens on and a lock file nobody holds.
  const std::string socketPath = Base() + ".socket";
  // Binding creates the socket's file and closing does not remove it, just as when a process is
  // killed.
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  std::ofstream(Base() + ".lock") << "";

  SingleInstance next(nullptr);
  EXPECT_EQ(next.Claim(), SingleInstance::Outcome::First);
  // Being First is not enough: the new instance must also be reachable through the path that was
  // taken.
  EXPECT_EQ(ClaimFromAnotherStart(), SingleInstance::Outcome::OtherShown);
}

TEST_F(SingleInstanceTest, TheRunningOneEndingLetsTheNextStartRun) {
  {
    // The inner scope destroys the first instance, which must give up its claim before the next
    // one is made.
    SingleInstance first(nullptr);
    ASSERT_EQ(first.Claim(), SingleInstance::Outcome::First);
  }
  SingleInstance next(nullptr);
  EXPECT_EQ(next.Claim(), SingleInstance::Outcome::First);
}

TEST_F(SingleInstanceTest, ARuntimeFolderThatOthersCanEnterIsNotUsed) {
  ::chmod(runtime_.path().toUtf8().constData(), 0755);
  // Mode 0755 lets others in, so a folder in /tmp named after the user's id is used instead.
  EXPECT_EQ(SingleInstance::RuntimeFolder(), "/tmp/pacequill-" + std::to_string(::getuid()));
  qputenv("XDG_RUNTIME_DIR", "relative/folder");
  EXPECT_EQ(SingleInstance::RuntimeFolder(), "/tmp/pacequill-" + std::to_string(::getuid()));
  ::chmod(runtime_.path().toUtf8().constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  EXPECT_EQ(SingleInstance::RuntimeFolder(), runtime_.path().toStdString());
}

}  // namespace
