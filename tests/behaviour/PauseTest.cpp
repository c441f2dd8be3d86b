// SPDX-License-Identifier: GPL-3.0-or-later
// Pause and Resume in work, break and overtime.

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "FormState.h"
#include "WorkMsg.h"

namespace {

using PauseTest = BehaviourTest;

// Holds and continues work, break and overtime through both the Pause button and its tray item,
// which toggle one shared state. While a period is held its timer is stopped and
// Session.PausedPhase() names it, so that Resume knows which timer to start again. The tests
// compare clock, title, commands and counters on both sides of a pause, then cover a pause with
// nothing to hold and a held break that is ended by Work.
TEST_F(PauseTest, WorkHeldAndContinuedFromTheSameSecond) {
  Start({"5", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 1);
  const std::string statusLine = Form1->StatusBar1->PanelText();
  const int32_t total = Session.TotalWorkSeconds;

  Form1->btnPause->click();
  EXPECT_EQ(Title(), "00:04:59 - Paused:Working - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Paused");
  EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
  EXPECT_EQ(Session.PausedPhase(), PausedWork);
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(CommandsOf(*Form1), kOnlyPause) << "work held: only Resume (and Reset) remain";
  EXPECT_EQ(Form1->Label5->Caption(), "00:04:59");
  EXPECT_EQ(Form1->StatusBar1->PanelText(), statusLine);

  Form1->btnPause->click();
  EXPECT_EQ(Title(), "00:04:59 - Working - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  // The first tick after Resume takes the clock from 04:59 to 04:58 and adds one second to the
  // total, so the pause neither loses a second nor counts one twice.
  Tick(Form1->TimerWork);
  EXPECT_EQ(Form1->Label5->Caption(), "00:04:58");
  EXPECT_EQ(Session.TotalWorkSeconds, total + 1);
}

TEST_F(PauseTest, ABreakHeldAndContinued) {
  Start({"1", "2", "3"});
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  Ticks(Form1->TimerBreak, 30);

  // Paused from the tray and resumed by the button, with 120 - 30 = 90 seconds left in between.
  Form1->Pause1->trigger();
  EXPECT_EQ(Title(), "00:01:30 - Paused:Taking a Break - Pacequill");
  EXPECT_EQ(Session.PausedPhase(), PausedBreak);
  EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause) << "a held break can still be ended by Work";

  Form1->btnPause->click();
  EXPECT_EQ(Title(), "00:01:30 - Taking a Break - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  Tick(Form1->TimerBreak);
  EXPECT_EQ(Form1->Label5->Caption(), "00:01:29");
}

TEST_F(PauseTest, OvertimeHeldDisablesTheBreakUntilResumed) {
  Start({"1", "2", "3"});
  answers().Press<TBreakTime>("Work a little longer");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  // At least one overtime tick must come before the pause: the button is disabled until then, and
  // click() would do nothing.
  Ticks(Form1->TimerWorkLonger, 70);

  Form1->btnPause->click();
  EXPECT_EQ(Title(), "+00:01:10  Bonus - Paused - Pacequill");
  EXPECT_EQ(Session.PausedPhase(), PausedOvertime);
  EXPECT_EQ(CommandsOf(*Form1), kOnlyPause);

  Form1->Pause1->trigger();
  EXPECT_EQ(Title(), "+00:01:10  Bonus - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  EXPECT_EQ(CommandsOf(*Form1), kBreakAndPause);
  Tick(Form1->TimerWorkLonger);
  EXPECT_EQ(Form1->Label5->Caption(), "+00:01:11  Bonus");
}

TEST_F(PauseTest, ManyPausesChangeNoCounter) {
  Start({"1", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 7);
  const SessionState before = Session;
  // The button gives each pause and the tray item each Resume. The even count ends on a Resume, so
  // the work timer must be running afterwards. No tick is delivered in between, so the counters
  // must equal the copy.
  for (int i = 0; i < 500; ++i) {
    (i % 2 == 0 ? static_cast<void>(Form1->btnPause->click()) : Form1->Pause1->trigger());
  }
  EXPECT_EQ(Session.PeriodSeconds, before.PeriodSeconds);
  EXPECT_EQ(Session.RunWorkSeconds, before.RunWorkSeconds);
  EXPECT_EQ(Session.TotalWorkSeconds, before.TotalWorkSeconds);
  EXPECT_EQ(Session.SessionNumber, before.SessionNumber);
  EXPECT_EQ(Session.SessionsDone, before.SessionsDone);
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  EXPECT_TRUE(Form1->TimerWork->Enabled());
}

TEST_F(PauseTest, APauseWithNoTimerRunningChangesOnlyCaptionsAndStatusWord) {
  Start({"1", "2", "3"});
  // Click() runs the handler whether or not the button is enabled. With no timer running there is
  // no phase to record, so PausedPhase stays PausedNothing.
  Form1->btnPause->Click();
  EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
  EXPECT_EQ(StatusWordOf(*Form1), "Paused");
  EXPECT_EQ(Title(), "Pacequill");
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
  Form1->btnPause->Click();
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  // The second click restores the caption only: with no held period to return to, the status word
  // stays "Paused".
  EXPECT_EQ(StatusWordOf(*Form1), "Paused");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
}

// Work given while a break is held starts the work period and ends the pause with it, so
// that a later Resume cannot start the break beside the work.
TEST_F(PauseTest, WorkGivenWhileABreakIsHeldEndsThePause) {
  Start({"1", "2", "3"});
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  Ticks(Form1->TimerBreak, 10);
  Form1->btnPause->click();
  ASSERT_EQ(Session.PausedPhase(), PausedBreak);

  Form1->Work1->trigger();
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
  EXPECT_TRUE(Form1->TimerWork->Enabled());

  // A new pause must now hold the work, and its Resume must start the work timer alone. A break
  // phase left over from before would show up here.
  Form1->btnPause->click();
  EXPECT_EQ(Session.PausedPhase(), PausedWork);
  Form1->btnPause->click();
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
  EXPECT_TRUE(Form1->TimerWork->Enabled());
}

}  // namespace
