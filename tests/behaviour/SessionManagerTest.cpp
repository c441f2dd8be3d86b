// SPDX-License-Identifier: GPL-3.0-or-later
// The session manager's question and what ends a shutdown that does not happen, a
// checkpoint's save, and the client id that a restart brings back, through the real
// protocol: a test session manager runs beside the program's windows.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "Application.h"
#include "BehaviourTest.h"
#include "SessionState.h"
#include "Unit1.h"
#include "desktop/ProgramPath.h"
#include "desktop/SessionManagerClient.h"

namespace {

using namespace std::chrono_literals;

class SessionManagerTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    TCoolTrayIcon::PretendNotificationArea(true);
  }
  void TearDown() override {
    client_.reset();
    if (manager_.state() != QProcess::NotRunning) {
      manager_.write("quit\n");
      manager_.waitForFinished(5000);
    }
    qunsetenv("SESSION_MANAGER");
    TCoolTrayIcon::PretendNotificationArea(false);
    BehaviourTest::TearDown();
  }

  // Starts the manager with these options and connects the program to it.
  void Connect(const QStringList& options, std::chrono::milliseconds shutdownSilence) {
    manager_.start(TEST_SESSION_MANAGER, options);
    ASSERT_TRUE(manager_.waitForStarted(5000));
    const QString first = NextLine();
    ASSERT_TRUE(first.startsWith("SESSION_MANAGER=")) << first.toStdString();
    address_ = first.mid(int(std::strlen("SESSION_MANAGER="))).toStdString();
    ConnectAgain("", shutdownSilence);
    WaitFor("save-yourself-done 1");  // the save that every new client makes
  }

  // Connects the program to the running manager anew, as a start with this client id would.
  void ConnectAgain(const std::string& previousId, std::chrono::milliseconds shutdownSilence =
                                                       SessionManagerClient::kShutdownSilence) {
    client_.reset();
    client_ = std::make_unique<SessionManagerClient>(
        address_, kProgram, previousId, [] { Form1->SaveQuietly(); }, nullptr, shutdownSilence);
    ASSERT_TRUE(client_->Connected());
  }

  static constexpr const char* kProgram = "/usr/bin/pacequill";

  // The manager's next line of output, while the program takes its events.
  QString NextLine() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!manager_.canReadLine() && std::chrono::steady_clock::now() < deadline) {
      QTest::qWait(10);
    }
    return QString::fromUtf8(manager_.readLine()).trimmed();
  }

  void WaitFor(const QString& line) {
    QString said;
    do {
      said = NextLine();
    } while (!said.isEmpty() && said != line);
    ASSERT_EQ(said.toStdString(), line.toStdString()) << "the manager never said it";
  }

  // Takes the program's events until the condition holds, for ten seconds at most.
  static bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      QTest::qWait(20);
    }
    return condition();
  }

  void Tell(const char* command) {
    manager_.write(command);
    manager_.write("\n");
  }

  static bool InTray() { return Form1->isHidden() && Form1->isMinimized(); }

  QProcess manager_;
  std::string address_;
  std::unique_ptr<SessionManagerClient> client_;
};

TEST_F(SessionManagerTest, AShutdownThatTheManagerNeverEndsIsOverAfterASilence) {
  Start({"5", "2", "3"});
  Connect({"--cancel-says=nothing"}, 300ms);
  Form1->btnWork->click();

  Tell("shutdown");
  WaitFor("save-yourself-done 1");
  EXPECT_TRUE(Session.CloseAllowed) << "the question reaches the close query";
  Tell("cancel");

  EXPECT_TRUE(Eventually([] { return !Session.CloseAllowed; })) << "the shutdown never ended";
  EXPECT_FALSE(Form1->close());
  EXPECT_TRUE(InTray());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form1->TimerWork->Enabled());
}

TEST_F(SessionManagerTest, DieAfterTheSilenceStillEndsTheProgram) {
  Start({"5", "2", "3"});
  Connect({"--cancel-says=nothing"}, 100ms);
  Tell("shutdown");
  WaitFor("save-yourself-done 1");
  ASSERT_TRUE(Eventually([] { return !Session.CloseAllowed; }));

  Tell("die");
  EXPECT_TRUE(Eventually([] { return Application->Terminated(); }));
  EXPECT_TRUE(Session.CloseAllowed);
}

TEST_F(SessionManagerTest, ACheckpointSavesTheRecordWithTheWorkCountedSoFar) {
  Start({"5", "2", "3"});
  Connect({}, SessionManagerClient::kShutdownSilence);
  EXPECT_EQ(ReadSettingsFile(), "") << "the manager's greeting is no checkpoint";
  Form1->btnWork->click();
  for (int second = 0; second < 7; ++second) {
    Tick(Form1->TimerWork);
  }

  Tell("checkpoint");
  WaitFor("save-yourself-done 1");
  const std::string saved = ReadSettingsFile();
  for (const char* value :
       {"\"TotalWork\"=\"7\"\n", "\"Work\"=\"5\"\n", "\"Break\"=\"2\"\n", "\"Repeat\"=\"3\"\n"}) {
    EXPECT_NE(saved.find(value), std::string::npos) << value << " not in\n" << saved;
  }
  EXPECT_FALSE(Form1->close()) << "a checkpoint lets no close end the program";
  EXPECT_TRUE(Form1->TimerWork->Enabled());
}

// The restart command names the program, the option and the id that the manager gave; a
// start with that id is the same client, which the manager does not greet, so its first
// save is a checkpoint; a start with an id that the manager does not know registers anew.
TEST_F(SessionManagerTest, ARestartWithItsClientIdIsTheSameClient) {
  Start({"5", "2", "3"});
  Connect({}, SessionManagerClient::kShutdownSilence);
  const std::string id = client_->ClientId();
  ASSERT_FALSE(id.empty());
  const std::string restartCommand =
      std::string("property RestartCommand LISTofARRAY8 ") + kProgram + " --sm-client-id " + id;

  ConnectAgain(id);
  ASSERT_NO_FATAL_FAILURE(WaitFor(QString::fromStdString("registered " + id)));
  WaitFor(QString::fromStdString(restartCommand));
  EXPECT_EQ(client_->ClientId(), id);
  // Not greeted, it takes the manager's first save for a checkpoint.
  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  Tell("checkpoint");
  WaitFor("save-yourself-done 1");
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"1\"\n"), std::string::npos)
      << ReadSettingsFile();

  ConnectAgain("1stale");
  WaitFor("refused 1stale");
  const std::string fresh = client_->ClientId();
  EXPECT_FALSE(fresh.empty());
  EXPECT_NE(fresh, id);
  WaitFor(QString::fromStdString("registered " + fresh));
  WaitFor(QString::fromStdString(std::string("property RestartCommand LISTofARRAY8 ") + kProgram +
                                 " --sm-client-id " + fresh));
}

// A program that an upgrade replaced on disk while it ran, or that was removed, is started
// again from where it stood, never by the kernel's name for the file that has gone.
TEST(ProgramPathTest, AProgramGoneFromDiskIsNamedByWhereItStood) {
  const QString sleep = QStandardPaths::findExecutable("sleep");
  ASSERT_FALSE(sleep.isEmpty());
  for (const bool replaced : {true, false}) {
    // Beside the tests, since a temporary folder may be mounted without leave to run.
    QTemporaryDir folder(QDir::currentPath() + "/program-path-XXXXXX");
    ASSERT_TRUE(QFile::copy(sleep, folder.filePath("pacequill")));
    const QString path = QFileInfo(folder.filePath("pacequill")).canonicalFilePath();
    QProcess running;
    running.start(path, {"30"});
    ASSERT_TRUE(running.waitForStarted(5000));
    const std::string link = "/proc/" + std::to_string(running.processId()) + "/exe";
    EXPECT_EQ(ProgramPath(link), path.toStdString());

    if (replaced) {
      // As a package manager does: the new file beside, renamed over the old one.
      ASSERT_TRUE(QFile::copy(sleep, path + ".new"));
      ASSERT_EQ(
          std::rename((path + ".new").toLocal8Bit().constData(), path.toLocal8Bit().constData()),
          0);
    } else {
      ASSERT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(ProgramPath(link), path.toStdString()) << (replaced ? "replaced" : "removed");
    running.kill();
    running.waitForFinished(5000);
  }
}

}  // namespace
