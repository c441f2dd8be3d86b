// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <memory>

#include "UnprivilegedRun.h"
#include "store/RecordLock.h"

namespace {

class RecordLockTest : public ::testing::Test {
 protected:
  std::string Folder() const { return folder_.path().toStdString() + "/pacequill"; }
  std::string Record() const { return Folder() + "/user.reg"; }
  std::string Lock() const { return Record() + ".lock"; }

  static std::optional<mode_t> ModeOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
      return std::nullopt;
    }
    return status.st_mode;
  }

  QTemporaryDir folder_;
};

TEST_F(RecordLockTest, TheFirstCopyHoldsTheLockUntilItEndsAndASecondIsToldWhy) {
  auto first = std::make_unique<RecordLock>(Record());
  ASSERT_TRUE(first->Take());
  EXPECT_TRUE(first->Holds());
  EXPECT_EQ(ModeOf(Folder()), S_IFDIR | 0700);
  EXPECT_EQ(ModeOf(Lock()), S_IFREG | 0600);

  RecordLock second(Record());
  EXPECT_FALSE(second.Take());
  EXPECT_FALSE(second.Holds());
  EXPECT_NE(second.Refusal().find("another running Pacequill uses the settings file " + Record()),
            std::string::npos)
      << second.Refusal();

  first.reset();
  RecordLock third(Record());
  EXPECT_TRUE(third.Take());
  EXPECT_TRUE(third.Holds());
}

// A user or a program that removes or replaces the lock file while a copy runs, or moves the
// settings folder away.
TEST_F(RecordLockTest, TheLockHoldsWhenItsFileIsRemovedOrReplacedAndIsTakenAgainBeforeASave) {
  const std::string elsewhere = folder_.path().toStdString() + "/elsewhere";
  struct Case {
    const char* what;
    std::function<void()> sidestep;
    bool secondRuns;  // a second copy may take the record then, and the first may not save
  };
  const Case cases[] = {
      {"the lock file removed", [&] { unlink(Lock().c_str()); }, false},
      {"the lock file replaced by a link to another file",
       [&] {
         unlink(Lock().c_str());
         std::ofstream(elsewhere + "/other.lock") << "";
         symlink((elsewhere + "/other.lock").c_str(), Lock().c_str());
       },
       false},
      {"the lock file replaced by another file",
       [&] {
         std::ofstream(elsewhere + "/other.lock") << "";
         rename((elsewhere + "/other.lock").c_str(), Lock().c_str());
       },
       false},
      {"the settings folder moved away",
       [&] { rename(Folder().c_str(), (elsewhere + "/moved").c_str()); }, true},
  };
  for (const Case& c : cases) {
    QDir(QString::fromStdString(Folder())).removeRecursively();
    QDir(QString::fromStdString(elsewhere)).removeRecursively();
    QDir().mkpath(QString::fromStdString(elsewhere));
    RecordLock first(Record());
    ASSERT_TRUE(first.Take()) << c.what;
    EXPECT_EQ(RecordLock::Current(), &first);
    // An older copy of the program locks the lock file alone.
    const int olderCopy = open(Lock().c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(flock(olderCopy, LOCK_EX | LOCK_NB), 0) << c.what;
    close(olderCopy);

    c.sidestep();
    auto second = std::make_unique<RecordLock>(Record());
    EXPECT_EQ(second->Take(), c.secondRuns) << c.what << ": " << second->Refusal();
    EXPECT_EQ(first.Confirm(), !c.secondRuns) << c.what;
    if (c.secondRuns) {
      EXPECT_EQ(first.Reason(), "another running Pacequill uses the settings file " + Record() +
                                    " (it holds " + Lock() + ")");
      second.reset();
      EXPECT_TRUE(first.Confirm()) << c.what << ": once the other copy has ended";
    }
    // Held again where the paths lead now, against a copy that starts only now.
    EXPECT_TRUE(first.Holds()) << c.what;
    EXPECT_FALSE(RecordLock(Record()).Take()) << c.what;
    struct stat lockFile {};
    EXPECT_EQ(stat(Lock().c_str(), &lockFile), 0) << c.what;
  }
  EXPECT_EQ(RecordLock::Current(), nullptr);
}

TEST_F(RecordLockTest, WhatLiesAtTheLocksPathIsLockedOrNamedAndLeftAsItWas) {
  const std::string elsewhere = folder_.path().toStdString() + "/elsewhere";
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* refusal;  // why it cannot be locked; none when it is taken
  };
  const Case cases[] = {
      {"a lock file that an ended copy left", [&] { std::ofstream(Lock()) << ""; }, nullptr},
      {"a lock file made read-only",
       [&] {
         std::ofstream(Lock()) << "";
         chmod(Lock().c_str(), 0400);
       },
       nullptr},
      {"a link to a lock file elsewhere",
       [&] {
         std::ofstream(elsewhere + "/user.reg.lock") << "";
         symlink((elsewhere + "/user.reg.lock").c_str(), Lock().c_str());
       },
       nullptr},
      {"a link that leads nowhere",
       [&] { symlink((elsewhere + "/user.reg.lock").c_str(), Lock().c_str()); },
       "it is a link that leads nowhere"},
      {"a loop of links",
       [&] {
         symlink(Lock().c_str(), (elsewhere + "/loop").c_str());
         symlink((elsewhere + "/loop").c_str(), Lock().c_str());
       },
       "Too many levels of symbolic links"},
      {"a folder", [&] { mkdir(Lock().c_str(), 0700); }, "it is not a regular file"},
      {"a named pipe", [&] { mkfifo(Lock().c_str(), 0600); }, "it is not a regular file"},
      {"a socket",
       [&] {
         const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, Lock().c_str(), sizeof address.sun_path - 1);
         bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
         close(listening);
       },
       "No such device or address"},
  };
  for (const Case& c : cases) {
    QDir(QString::fromStdString(Folder())).removeRecursively();
    QDir(QString::fromStdString(elsewhere)).removeRecursively();
    QDir().mkpath(QString::fromStdString(Folder()));
    QDir().mkpath(QString::fromStdString(elsewhere));
    c.make();
    const std::optional<mode_t> before = ModeOf(Lock());
    ASSERT_TRUE(before) << c.what;
    // An open that waits for a pipe's writer would never return: the test then opens the
    // other end itself, so as to end with a failure instead of hanging.
    RecordLock lock(Record());
    auto taking = std::async(std::launch::async, [&] { return lock.Take(); });
    if (taking.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << c.what << ": the lock waits on it";
      while (taking.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        close(open(Lock().c_str(), O_WRONLY | O_NONBLOCK));
      }
    }
    const bool taken = c.refusal == nullptr;
    EXPECT_EQ(taking.get(), taken) << c.what;
    EXPECT_EQ(lock.Holds(), taken) << c.what;
    EXPECT_EQ(ModeOf(Lock()), before) << c.what << " is left as it was";
    EXPECT_EQ(ModeOf(elsewhere + "/user.reg.lock").has_value(),
              std::string(c.what) == "a link to a lock file elsewhere")
        << c.what << ": no file is made where a link leads";
    if (taken) {
      // Every copy locks the same file, whichever way it reaches it.
      EXPECT_FALSE(RecordLock(Record()).Take()) << c.what;
    } else {
      EXPECT_NE(lock.Refusal().find("the lock " + Lock() + " cannot be taken ("), std::string::npos)
          << c.what << ": " << lock.Refusal();
    }
  }
}

TEST_F(RecordLockTest, WithoutASettingsFolderNoCopyCanSaveSoNoneIsStopped) {
  // The settings folder's place is a file, as when XDG_CONFIG_HOME names one; or the user
  // has no home folder at all.
  std::ofstream(folder_.path().toStdString() + "/pacequill") << "a file";
  for (const std::string& record : {Record(), std::string()}) {
    RecordLock first(record);
    EXPECT_TRUE(first.Take()) << record;
    EXPECT_FALSE(first.Holds()) << record;
    RecordLock second(record);
    EXPECT_TRUE(second.Take()) << record;
  }
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"pacequill"});
}

// Root may make a file in any folder and open any file, so this runs as an unprivileged user.
TEST_F(RecordLockTest, AReadOnlySettingsFolderStopsNoCopyButALockFileInItIsHonoured) {
  if (RanAsUnprivilegedUser()) {
    return;
  }
  ASSERT_EQ(mkdir(Folder().c_str(), 0500), 0);
  RecordLock alone(Record());
  EXPECT_TRUE(alone.Take());
  EXPECT_FALSE(alone.Holds());
  EXPECT_FALSE(ModeOf(Lock())) << "no lock file can be made";

  ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);
  std::ofstream(Lock()) << "";
  ASSERT_EQ(chmod(Folder().c_str(), 0500), 0);
  auto first = std::make_unique<RecordLock>(Record());
  ASSERT_TRUE(first->Take());
  EXPECT_TRUE(first->Holds());
  RecordLock second(Record());
  EXPECT_FALSE(second.Take());
  EXPECT_NE(second.Refusal().find("another running Pacequill"), std::string::npos);
  first.reset();

  // A lock file that this user may not open (another user's, say) in a folder that takes
  // files could be held by a copy that this one cannot see.
  ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);
  ASSERT_EQ(chmod(Lock().c_str(), 0), 0);
  RecordLock third(Record());
  EXPECT_FALSE(third.Take());
  EXPECT_NE(third.Refusal().find("(Permission denied)"), std::string::npos) << third.Refusal();
}

}  // namespace
