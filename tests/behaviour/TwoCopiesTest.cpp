// Two running copies of the real program and one settings record.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <sstream>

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
  QProcess first;
  first.setProcessEnvironment(Environment(runtimeOne_));
  first.start(PACEQUILL_PROGRAM, {"25", "5", "4"});
  ASSERT_TRUE(first.waitForStarted(10000));
  for (int wait = 0; wait < 400 && !Locked(record + ".lock"); ++wait) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(Locked(record + ".lock")) << first.readAllStandardError().toStdString();

  // A copy that read this would keep it aside as damaged, and one that saved would replace it.
  const std::string damaged = "damaged, and kept aside by whoever reads it";
  std::ofstream(record) << damaged;
  const QStringList files = FilesInFolder();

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
  EXPECT_EQ(ReadFile(record), damaged);
  EXPECT_EQ(FilesInFolder(), files);

  // The first copy's end saves its own numbers.
  std::remove(record.c_str());
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  const std::string saved = ReadFile(record);
  EXPECT_NE(saved.find("\"Work\"=\"25\"\n\"Break\"=\"5\"\n\"Repeat\"=\"4\"\n"), std::string::npos)
      << saved;
  EXPECT_FALSE(Locked(record + ".lock"));
}

}  // namespace
