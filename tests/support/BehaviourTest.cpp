// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehaviourTest.h"

#include <QDir>
#include <fstream>
#include <sstream>

#include "Application.h"
#include "ClockTexts.h"
#include "SessionState.h"
#include "Unit1.h"
#include "widgets/UnbiddenKeys.h"

// Gives a test a private program run: SetUp redirects the settings folders, resets the global
// Session and swaps in simulated time, a settling clock and a recording sound player, and TearDown
// puts the replacements back. Start creates the global Form1 and Exit destroys it, which makes the
// program save. Time advances through Tick and Ticks, and the file helpers read and write the
// record in the temporary folder.
void BehaviourTest::SetUp() {
  configHome_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(configHome_->isValid());
  qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
  // The record of the user's days too is the test's own.
  qputenv("XDG_DATA_HOME", (configHome_->path() + QStringLiteral("/data")).toUtf8());
  Session = SessionState{};
  TTimer::SetSimulatedTime(true);
  // A user who lets each prompt settle before pressing a key: every look at the clock finds
  // it a settling time later. A test of the keys' timing runs the clock itself.
  UnbiddenKeys::SetClock(
      [now = std::chrono::milliseconds{0}]() mutable { return now += UnbiddenKeys::kSettleTime; });
  previousPlayer_ = SetSoundPlayer(&sounds);
  answers_ = std::make_unique<ModalAnswers>();
}

void BehaviourTest::TearDown() {
  // A test may have called Exit itself, which leaves Form1 null. The queued answers are dropped
  // after this, because the last save can still open a box.
  if (Form1 != nullptr) {
    Exit();
  }
  answers_.reset();
  SetSoundPlayer(previousPlayer_);
  TTimer::SetSimulatedTime(false);
  UnbiddenKeys::SetClock({});
}

void BehaviourTest::Start(const std::vector<std::string>& arguments) {
  std::vector<std::string> commandLine{"pacequill"};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  Application->Initialize(commandLine);
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
}

void BehaviourTest::Exit() {
  Application->DestroyMainForm();
  Form1 = nullptr;
}

// A new process would start with fresh globals, so Session is reset while the settings folder
// stays.
void BehaviourTest::StartAgain() {
  Exit();
  Session = SessionState{};
  Start();
}

void BehaviourTest::Tick(TTimer* timer) {
  ASSERT_TRUE(timer->Enabled()) << "a stopped timer delivers no tick";
  timer->DeliverTick();
}

// A period's end may stop the timer early: with 60 ticks left, a count of 100 delivers 60 if the
// last one disables it.
int BehaviourTest::Ticks(TTimer* timer, int count) {
  int delivered = 0;
  while (delivered < count && timer->Enabled()) {
    timer->DeliverTick();
    ++delivered;
  }
  return delivered;
}

std::string BehaviourTest::SettingsFile() const {
  return configHome_->path().toStdString() + "/pacequill/user.reg";
}

// The folder is made first, as an ofstream does not create missing directories.
void BehaviourTest::WriteSettingsFile(const std::string& contents) const {
  QDir().mkpath(configHome_->path() + "/pacequill");
  std::ofstream(SettingsFile(), std::ios::binary) << contents;
}

// A missing file gives an empty string, not a failure.
std::string BehaviourTest::ReadSettingsFile() const {
  std::ifstream in(SettingsFile(), std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::string BehaviourTest::Title() const {
  return Application->Title();
}
