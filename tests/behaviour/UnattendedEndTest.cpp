// SPDX-License-Identifier: GPL-3.0-or-later
// An end that nobody can answer (a signal, the session's end, a lost display) never waits on a
// box: the last save tells its failure on standard error. Exit keeps its box, but nothing of
// the program runs while it waits.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "Application.h"
#include "BehaviourTest.h"
#include "SessionState.h"
#include "Unit1.h"
#include "UnprivilegedRun.h"

namespace {

// Makes the settings record unwritable, in a folder of the test's own.
struct UnwritableRecord {
  const char* name;
  bool rootWritesIt;  // root ignores file modes; the case runs as an unprivileged user
  std::function<void(const QString& configHome)> make;
  friend void PrintTo(const UnwritableRecord& c, std::ostream* out) { *out << c.name; }
};

const QString kRecordFolder = "/pacequill";
const QString kRecord = "/pacequill/user.reg";

void WriteFile(const QString& path, const char* contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(contents);
}

const char* kStoredRecord =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n\"TotalWork\"=\"50\"\n";

// Leaves the test's settings folder removable, whatever the test made of it.
class EndingTest : public BehaviourTest {
 protected:
  void TearDown() override {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QFileInfo(configHome).isFile()) {
      QFile::remove(configHome);
    }
    ::chmod(QFile::encodeName(configHome + kRecordFolder), 0700);
    BehaviourTest::TearDown();
  }
};

class UnattendedEndTest : public EndingTest,
                          public ::testing::WithParamInterface<UnwritableRecord> {};

TEST_P(UnattendedEndTest, TheLastSaveTellsItsFailureOnStandardErrorAndOpensNoBox) {
  const UnwritableRecord& c = GetParam();
  if (!c.rootWritesIt && RanAsUnprivilegedUser()) {
    return;
  }
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  c.make(configHome);
  Start({"5", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 7);

  // Any box that opened would fail the test: no answer waits for one.
  testing::internal::CaptureStderr();
  Application->EndSession(true);
  Exit();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("pacequill: the settings could not be saved: Failed to set data for '"),
            std::string::npos)
      << told;
  EXPECT_TRUE(answers().AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    Records, UnattendedEndTest,
    ::testing::Values(
        UnwritableRecord{"ConfigHomeIsAFile", true,
                         [](const QString& home) {
                           QDir(home).removeRecursively();
                           WriteFile(home, "a file");
                         }},
        UnwritableRecord{"FolderAtTheRecordsPath", true,
                         [](const QString& home) { QDir(home).mkpath(home + kRecord); }},
        UnwritableRecord{"PipeAtTheRecordsPath", true,
                         [](const QString& home) {
                           QDir(home).mkpath(home + kRecordFolder);
                           ASSERT_EQ(::mkfifo(QFile::encodeName(home + kRecord), 0600), 0);
                         }},
        UnwritableRecord{"ReadOnlyRecord", false,
                         [](const QString& home) {
                           QDir(home).mkpath(home + kRecordFolder);
                           WriteFile(home + kRecord, kStoredRecord);
                           ASSERT_EQ(::chmod(QFile::encodeName(home + kRecord), 0400), 0);
                         }},
        UnwritableRecord{"ReadOnlyFolder", false,
                         [](const QString& home) {
                           QDir(home).mkpath(home + kRecordFolder);
                           WriteFile(home + kRecord, kStoredRecord);
                           ASSERT_EQ(::chmod(QFile::encodeName(home + kRecordFolder), 0500), 0);
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

class LastSaveAfterExitTest : public EndingTest {};

TEST_F(LastSaveAfterExitTest, WhileItsFailureBoxWaitsNothingOfTheProgramRuns) {
  // No settings folder can be made below a regular file, not even by root.
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  QDir(configHome).removeRecursively();
  WriteFile(configHome, "a file");
  Start({"1", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 30);
  answers().Then("answer Yes to Exit", [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  Form1->Exit1->trigger();
  ASSERT_TRUE(Application->Terminated());

  std::vector<std::string> running;
  answers().Then("look at the program under the box of the last save", [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Failed to set data for 'Left'.");
    for (TTimer* timer : {Form1->TimerWork, Form1->TimerBreak, Form1->TimerWorkLonger}) {
      if (timer->Enabled()) {
        running.push_back("a timer");
      }
    }
    for (QAction* item : Form1->PopupMenu1->actions()) {
      if (item->isEnabled() && !item->isSeparator()) {
        running.push_back(item->text().toStdString());
      }
    }
    box->button(QMessageBox::Ok)->click();
  });
  Exit();
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(running, std::vector<std::string>{});
  EXPECT_EQ(Session.TotalWorkSeconds, 30);
}

}  // namespace
