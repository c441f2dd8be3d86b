// SPDX-License-Identifier: GPL-3.0-or-later
// The session manager's question and what ends a shutdown that does not happen, through the
// real protocol: a test session manager runs beside the program's windows.

#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

#include "Application.h"
#include "BehaviourTest.h"
#include "SessionState.h"
#include "Unit1.h"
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
    const std::string address = first.mid(int(std::strlen("SESSION_MANAGER="))).toStdString();
    client_ =
        std::make_unique<SessionManagerClient>(address, "pacequill", nullptr, shutdownSilence);
    ASSERT_TRUE(client_->Connected());
    WaitFor("save-yourself-done 1");  // the save that every new client makes
  }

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

}  // namespace
