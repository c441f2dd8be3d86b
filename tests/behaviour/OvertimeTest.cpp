// SPDX-License-Identifier: GPL-3.0-or-later
// "Work a little longer" and "Longer Break".

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "FormState.h"
#include "WorkMsg.h"

namespace {

// Drives the main window through overtime and the half-length extra break by delivering timer
// ticks and answering the prompts from a script. An answer must be queued before the ticks that
// end a period, because the prompt opens while the last of them is being handled. The tests then
// compare the form's labels, commands and timers with the counters in the global Session. The last
// two start a period from the tray while a prompt waits and expect the prompt's choice to replace
// it.
class OvertimeTest : public BehaviourTest {
 protected:
  // Starts a cycle of one-minute work periods and works the first one to its end,
  // answering the break prompt with "Work a little longer".
  void StartOvertime(const std::string& breakMinutes = "2") {
    Start({"1", breakMinutes, "3"});
    answers().Then("work a little longer", [this](QWidget* prompt) {
      ModalAnswers::PressOn(prompt, "TBreakTime", "Work a little longer");
      // Read while the 60th work tick is still being handled, so the word must come from the press
      // itself and not from later code.
      statusWordAtTheClick_ = StatusWordOf(*Form1);
    });
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 60);
  }

  std::string statusWordAtTheClick_;
};

// Until the first overtime tick the clock stays at zero and Pause is not offered. That tick
// switches label and title to the bonus form and adds Pause to Break.
TEST_F(OvertimeTest, TheFirstSecondShowsTheEndOfWorkThenTheBonusCountsUp) {
  StartOvertime();
  EXPECT_EQ(statusWordAtTheClick_, "Working Longer");
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
  EXPECT_EQ(Title(), "00:00:00 - Working - Pacequill");
  EXPECT_EQ(CommandsOf(*Form1), kOnlyBreak) << "the first second, before the first tick";
  EXPECT_TRUE(Form1->TimerWorkLonger->Enabled());
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);

  Tick(Form1->TimerWorkLonger);
  EXPECT_EQ(Form1->Label5->Caption(), "+00:00:01  Bonus");
  EXPECT_EQ(Title(), "+00:00:01  Bonus - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  EXPECT_EQ(CommandsOf(*Form1), kBreakAndPause);
  EXPECT_TRUE(sounds.played.size() == 1);
}

TEST_F(OvertimeTest, BonusTimeIsCountedIntoBothTotalsAndKeepsTheSession) {
  StartOvertime();
  const std::string statusLine = Form1->StatusBar1->PanelText();
  const int32_t run = Session.RunWorkSeconds;
  const int32_t total = Session.TotalWorkSeconds;
  Ticks(Form1->TimerWorkLonger, 90);
  EXPECT_EQ(Session.RunWorkSeconds - run, 90);
  EXPECT_EQ(Session.TotalWorkSeconds - total, 90);
  EXPECT_EQ(Session.SessionNumber, 1);
  EXPECT_EQ(Session.SessionsDone, 1);
  // 60 seconds of work and 90 of overtime make 150, shown as 00:02:30 in both totals.
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 1 of 3 - Total Work: 00:02:30 - Total Work to Date: 0000:00:02:30");
  EXPECT_NE(Form1->StatusBar1->PanelText(), statusLine);

  // 3635 more ticks bring the bonus to 3725 seconds: 1 hour, 2 minutes and 5 seconds. The label
  // leaves out the 60 seconds of work before it.
  Ticks(Form1->TimerWorkLonger, 3725 - 90);
  EXPECT_EQ(Form1->Label5->Caption(), "+01:02:05  Bonus");
}

// The hours field grows past two digits and does not roll over at 24.
TEST_F(OvertimeTest, HoursOfBonusAreNotCut) {
  StartOvertime();
  Ticks(Form1->TimerWorkLonger, 100 * 3600);
  EXPECT_EQ(Form1->Label5->Caption(), "+100:00:00  Bonus");
  EXPECT_EQ(Title(), "+100:00:00  Bonus - Pacequill");
  EXPECT_EQ(Session.TotalWorkSeconds, 60 + 100 * 3600);
}

TEST_F(OvertimeTest, TheBreakCommandEndsOvertimeWithAFullBreak) {
  StartOvertime("3");
  Ticks(Form1->TimerWorkLonger, 42);
  Form1->btnBreak->click();
  EXPECT_FALSE(Form1->TimerWorkLonger->Enabled());
  EXPECT_TRUE(Form1->TimerBreak->Enabled());
  EXPECT_EQ(Session.PeriodSeconds, 180);
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause);
  // Taken once overtime has ended, so the break tick below must leave it unchanged.
  const int32_t total = Session.TotalWorkSeconds;
  Tick(Form1->TimerBreak);
  EXPECT_EQ(Form1->Label5->Caption(), "00:02:59");
  EXPECT_EQ(Session.TotalWorkSeconds, total);
}

// A break setting in minutes, half of it in seconds, and the clock text one second into that half.
// GoogleTest uses PrintTo to show a case by its minutes instead of its raw bytes.
struct LongerBreakCase {
  const char* breakMinutes;
  int32_t seconds;
  const char* firstTick;
  friend void PrintTo(const LongerBreakCase& c, std::ostream* out) { *out << c.breakMinutes; }
};

class LongerBreakTest : public BehaviourTest,
                        public ::testing::WithParamInterface<LongerBreakCase> {};

// The running break keeps its one minute although Apply changes the setting meanwhile. The longer
// break takes half of the applied number, so "3" gives 90 seconds.
TEST_P(LongerBreakTest, GivesHalfABreakMoreAndCanBeChosenAgain) {
  const LongerBreakCase& c = GetParam();
  Start({"1", "1", "3"});
  // Typed before the cycle and applied during its first break.
  Form1->Edit2->SetText(c.breakMinutes);
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  Form1->btnApply->click();
  answers().Press<TWorkTime>("Longer Break");
  EXPECT_EQ(Ticks(Form1->TimerBreak, 60), 60);

  // Both rounds expect half of the setting, not half of the break just ended: "1" gives 30 seconds
  // twice, not 30 and then 15.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Session.PeriodSeconds, c.seconds);
    EXPECT_TRUE(Form1->TimerBreak->Enabled());
    EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
    EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause);
    EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
    Tick(Form1->TimerBreak);
    EXPECT_EQ(Form1->Label5->Caption(), c.firstTick);
    EXPECT_EQ(Title(), std::string(c.firstTick) + " - Taking a Break - Pacequill");
    if (round == 1) {
      answers().Press<TWorkTime>("Longer Break");
      EXPECT_EQ(Ticks(Form1->TimerBreak, c.seconds - 1), c.seconds - 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BreakMinutes, LongerBreakTest,
                         ::testing::Values(LongerBreakCase{"1", 30, "00:00:29"},
                                           LongerBreakCase{"2", 60, "00:00:59"},
                                           LongerBreakCase{"3", 90, "00:01:29"}));

// The tray menu stays usable while a prompt waits. A period it starts then gives way to the
// prompt's choice, so that no two period timers ever run.
TEST_F(OvertimeTest, WorkALittleLongerAfterTheTrayStartedAPeriodReplacesIt) {
  // A pointer to member needs no form yet, so each item is looked up on the Form1 in use when the
  // prompt opens.
  for (TMenuItem* TForm1::*item : {&TForm1::Takeabreak1, &TForm1::Work1}) {
    Start({"1", "2", "3"});
    answers().Then("start a period from the tray, then work a little longer",
                   [item](QWidget* prompt) {
                     // Work is offered once a break runs, and trigger does nothing on a disabled
                     // item, so the break has to come first.
                     if (item == &TForm1::Work1) {
                       Form1->Takeabreak1->trigger();
                     }
                     (Form1->*item)->trigger();
                     // The answer must also end this pause, or a later Resume could start the held
                     // period beside the overtime.
                     Form1->Pause1->trigger();
                     EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
                     ModalAnswers::PressOn(prompt, "TBreakTime", "Work a little longer");
                   });
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 60);
    EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
    EXPECT_TRUE(Form1->TimerWorkLonger->Enabled());
    EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
    EXPECT_EQ(Session.PausedPhase(), PausedNothing);
    EXPECT_EQ(CommandsOf(*Form1), kOnlyBreak);
    Tick(Form1->TimerWorkLonger);
    EXPECT_EQ(Form1->Label5->Caption(), "+00:00:01  Bonus");
    Exit();
    Session = SessionState{};
  }
}

TEST_F(OvertimeTest, LongerBreakAfterTheTrayStartedWorkReplacesIt) {
  Start({"1", "2", "3"});
  answers().Press<TBreakTime>("Take a break now");
  answers().Then("start work from the tray, then choose a longer break", [this](QWidget* prompt) {
    Form1->Work1->trigger();
    Ticks(Form1->TimerWork, 5);
    ModalAnswers::PressOn(prompt, "TWorkTime", "Longer Break");
  });
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  Ticks(Form1->TimerBreak, 120);
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
  EXPECT_TRUE(Form1->TimerBreak->Enabled());
  // Half of the two-minute break. A one-minute work period has the same length, so the timer and
  // status word checks are needed to tell them apart.
  EXPECT_EQ(Session.PeriodSeconds, 60);
  EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause);
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
}

}  // namespace
