// SPDX-License-Identifier: GPL-3.0-or-later
// Work and break periods, their prompts and whole cycles.

#include <QMessageBox>

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"
#include "WorkMsg.h"

namespace {

// Drives the form with ticks that the tests deliver, so no period has to be waited for. Start
// takes work minutes, break minutes and repeats. A prompt opens inside the last tick of its period
// and holds that tick until it is answered, so its answer has to be queued before the ticks are
// run.
class CountdownTest : public BehaviourTest {
 protected:
  // Runs a period to its end; the answer for the window that opens must be queued.
  void WorkPeriod(int minutes) { EXPECT_EQ(Ticks(Form1->TimerWork, minutes * 60), minutes * 60); }
  // Expects the full count of ticks to be delivered, so a break that stops early or was not
  // running fails here.
  void BreakPeriod(int minutes) { EXPECT_EQ(Ticks(Form1->TimerBreak, minutes * 60), minutes * 60); }
};

TEST_F(CountdownTest, ATenMinutePeriodTakesSixHundredTicksAndCountsThemAsWork) {
  Start({"10", "2", "5"});
  // The test compares differences, so it does not depend on what the counters hold at the start.
  const int32_t runBefore = Session.RunWorkSeconds;
  const int32_t totalBefore = Session.TotalWorkSeconds;
  Form1->btnWork->click();
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_EQ(CommandsOf(*Form1), kOnlyPause);
  EXPECT_FALSE(Form1->Edit1->isEnabled());
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00") << "the clock changes with the first tick";
  EXPECT_EQ(Title(), "Pacequill");

  // The first of 600 ticks leaves 599 seconds, which is 00:09:59, and brings the clock into the
  // title.
  Tick(Form1->TimerWork);
  EXPECT_EQ(Form1->Label5->Caption(), "00:09:59");
  EXPECT_EQ(Title(), "00:09:59 - Working - Pacequill");
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 1 of 5 - Total Work: 00:00:01 - Total Work to Date: 0000:00:00:01");

  std::string statusWordWhilePlaying;
  // The hook reads the status word at the moment of the sound, which pins down the order of the
  // two; the values after the period could not show it.
  sounds.onPlay = [&](const std::string&) { statusWordWhilePlaying = StatusWordOf(*Form1); };
  // Set inside the queued answer, so that a prompt that never opens cannot pass with its checks
  // unrun.
  bool checkedAtThePrompt = false;
  answers().Then("look at the main window, then take the break", [&](QWidget* prompt) {
    ASSERT_NE(qobject_cast<TBreakTime*>(prompt), nullptr);
    EXPECT_EQ(BreakTime, prompt);
    EXPECT_EQ(StatusWordOf(*Form1), "Break Time!");
    EXPECT_EQ(CommandsOf(*Form1), kOnlyBreak);
    EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
    // The title keeps the word of the last tick, while the status word has already moved on to the
    // break.
    EXPECT_EQ(Title(), "00:00:00 - Working - Pacequill");
    EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
    EXPECT_EQ(Session.SessionsDone, 1);
    EXPECT_TRUE(prompt->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(prompt->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(prompt->windowModality(), Qt::WindowModal);
    EXPECT_EQ(prompt->size(), QSize(365, 94));
    checkedAtThePrompt = true;
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  // One tick was delivered above, so 599 of the 600 remain. Asking for 700 shows that the period
  // stops its own timer.
  EXPECT_EQ(Ticks(Form1->TimerWork, 700), 599);
  EXPECT_TRUE(checkedAtThePrompt);
  EXPECT_EQ(statusWordWhilePlaying, "Working") << "the status word changes after the sound";
  EXPECT_EQ(sounds.played, std::vector<std::string>{"break.wav"});
  EXPECT_EQ(Session.RunWorkSeconds - runBefore, 600);
  EXPECT_EQ(Session.TotalWorkSeconds - totalBefore, 600);
  EXPECT_EQ(BreakTime, nullptr) << "the prompt is freed once it closes";
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause);
  EXPECT_TRUE(Form1->TimerBreak->Enabled());
  // The two break minutes, as 2 * 60 seconds.
  EXPECT_EQ(Session.PeriodSeconds, 120);
}

TEST_F(CountdownTest, AThreeSessionCycleHasTwoBreaksAndEndsAllDone) {
  Start({"1", "1", "3"});
  // Breaks lie between sessions, so three sessions need two pairs of answers; the third work
  // period ends in the closing window.
  for (int i = 0; i < 2; ++i) {
    answers().Press<TBreakTime>("Take a break now");
    answers().Press<TWorkTime>("Work now");
  }
  answers().Then("the cycle is done", [](QWidget* window) {
    ASSERT_NE(qobject_cast<TAllDone*>(window), nullptr);
    EXPECT_EQ(window->windowTitle(), "Congratulations!");
    EXPECT_EQ(StatusWordOf(*Form1), "Ready");
    EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
    EXPECT_TRUE(Form1->Edit2->isEnabled());
    ModalAnswers::PressOn(window, "TAllDone", "OK");
  });
  // One click runs the whole cycle: "Work now" starts each later session.
  Form1->btnWork->click();
  for (int session = 1; session <= 3; ++session) {
    WorkPeriod(1);
    EXPECT_EQ(Session.SessionNumber, session);
    if (session < 3) {
      EXPECT_EQ(Form1->Label5->Caption(), "00:00:00") << "nothing ticks before the break";
      BreakPeriod(1);
    }
  }
  EXPECT_TRUE(answers().AllAnswered());
  // The end of a work period plays the break sound and the end of a break the work sound, except
  // that the last work period plays the done sound instead.
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"break.wav", "work.wav", "break.wav",
                                                     "work.wav", "done.wav"}));
  // The end of the cycle clears the count of sessions but keeps the time worked, 3 * 60 seconds.
  EXPECT_EQ(Session.SessionsDone, 0);
  EXPECT_EQ(Session.RunWorkSeconds, 180);
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(Title(), "00:00:00 - Working - Pacequill");
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 3 of 3 - Total Work: 00:03:00 - Total Work to Date: 0000:00:03:00");
  EXPECT_EQ(AllDone, nullptr);
}

TEST_F(CountdownTest, SkipBreakStartsTheNextSessionAtOnce) {
  Start({"1", "1", "3"});
  answers().Press<TBreakTime>("Skip break");
  Form1->btnWork->click();
  // The skip is answered within the sixtieth tick, so the work timer is already running again when
  // this returns.
  WorkPeriod(1);
  EXPECT_EQ(Session.SessionsDone, 1);
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  Tick(Form1->TimerWork);
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the text.
  EXPECT_EQ(Form1->StatusBar1->PanelText().rfind("Work Session 2 of 3 - ", 0), 0u);

  answers().Press<TBreakTime>("Skip break");
  answers().Press<TAllDone>("OK");
  // One tick of the second session is used, leaving 59. The skip restarts the same timer, so the
  // count runs on through the 60 of the third session and stops there, short of 200.
  EXPECT_EQ(Ticks(Form1->TimerWork, 200), 59 + 60);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"break.wav", "break.wav", "done.wav"}));
}

TEST_F(CountdownTest, CancelOnTheBackToWorkPromptLeavesOnlyTheWorkCommand) {
  Start({"1", "1", "3"});
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  WorkPeriod(1);
  answers().Press<TWorkTime>("Cancel");
  BreakPeriod(1);
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(StatusWordOf(*Form1), "Back to Work!");
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
  EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
  // No tick has come since the break ended, so the title still names the break.
  EXPECT_EQ(Title(), "00:00:00 - Taking a Break - Pacequill");

  // After a cancelled prompt the work command goes on with the second session; it does not begin
  // the cycle again.
  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  EXPECT_EQ(Session.SessionNumber, 2);
}

TEST_F(CountdownTest, EscapePressesTheCancelMarkedButton) {
  Start({"1", "1", "3"});
  // Escape has to act as a button press. Merely closing the prompt would leave "Break Time!", as
  // the next test shows, and not a running break.
  answers().PressKey(Qt::Key_Escape);  // "Take a break now"
  Form1->btnWork->click();
  WorkPeriod(1);
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  answers().PressKey(Qt::Key_Escape);  // "Cancel"
  BreakPeriod(1);
  EXPECT_EQ(StatusWordOf(*Form1), "Back to Work!");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
}

TEST_F(CountdownTest, APromptClosedOtherwiseLeavesThePeriodsEnd) {
  Start({"1", "1", "3"});
  // Closing chooses no answer, so the form stays as the end of the period left it, with the break
  // command on offer.
  answers().Then("close the prompt", [](QWidget* prompt) { prompt->close(); });
  Form1->btnWork->click();
  WorkPeriod(1);
  EXPECT_EQ(StatusWordOf(*Form1), "Break Time!");
  EXPECT_EQ(CommandsOf(*Form1), kOnlyBreak);
}

TEST_F(CountdownTest, OneRepeatEndsTheFirstPeriodAllDone) {
  Start({"1", "1", "1"});
  std::string statusWordWhilePlaying;
  sounds.onPlay = [&](const std::string&) { statusWordWhilePlaying = StatusWordOf(*Form1); };
  answers().Press<TAllDone>("OK");
  Form1->btnWork->click();
  WorkPeriod(1);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"done.wav"});
  // This is the reverse of a break prompt, where the sound comes before the status word changes.
  EXPECT_EQ(statusWordWhilePlaying, "Ready") << "the status word changes before this sound";
  EXPECT_EQ(Session.SessionsDone, 0);
  EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
}

TEST_F(CountdownTest, TheWorkCommandEndsABreakAndStartsTheNextSession) {
  Start({"1", "2", "3"});
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  WorkPeriod(1);
  // Thirty of the 120 ticks leave the break well short of its end, so no prompt needs an answer.
  Ticks(Form1->TimerBreak, 30);
  Form1->btnWork->click();
  EXPECT_FALSE(Form1->TimerBreak->Enabled());
  Tick(Form1->TimerWork);
  // A full minute less one tick: nothing of the unfinished break is carried over.
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:59");
  EXPECT_EQ(Form1->StatusBar1->PanelText().rfind("Work Session 2 of 3 - ", 0), 0u);
}

TEST_F(CountdownTest, NumbersTypedButNotAppliedWaitForTheNextCycle) {
  Start({"2", "1", "1"});
  Form1->Edit1->SetText("3");
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
  Form1->btnWork->click();
  // The period still comes from the applied 2 minutes, 120 seconds, not from the 3 in the box.
  EXPECT_EQ(Session.PeriodSeconds, 120);
  answers().Press<TAllDone>("OK");
  WorkPeriod(2);
  // The end of the cycle reads the boxes, so the next click starts a period of 3 * 60 = 180
  // seconds.
  EXPECT_EQ(Session.WorkMinutes, 3);
  Form1->btnWork->click();
  EXPECT_EQ(Session.PeriodSeconds, 180);
}

TEST_F(CountdownTest, ApplyDuringACycleResetsTheDisplayButNotThePeriod) {
  Start({"2", "1", "1"});
  // The number is typed before the start, because the box is locked while work is counted.
  Form1->Edit1->SetText("5");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 10);
  Form1->btnApply->click();
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
  // Ten of 120 seconds are gone, leaving 110, or 00:01:50. Apply clears the clock label but not
  // the title, and the next tick writes 00:01:49 to the label from the period that kept running.
  EXPECT_EQ(Title(), "00:01:50 - Working - Pacequill");
  EXPECT_EQ(Session.WorkMinutes, 5);
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  EXPECT_EQ(CommandsOf(*Form1), kOnlyPause);
  Tick(Form1->TimerWork);
  EXPECT_EQ(Form1->Label5->Caption(), "00:01:49");
  EXPECT_EQ(StatusWordOf(*Form1), "Ready") << "a tick does not write the status word";
}

TEST_F(CountdownTest, ABadNumberAtTheCyclesEndIsReportedAndTheRestIsSkipped) {
  Start({"1", "1", "1"});
  Form1->Edit1->SetText("4");
  // This is above 2147483647, the largest 32-bit signed integer, so it cannot be converted
  // although it is all digits.
  Form1->Edit2->SetText("99999999999");
  Form1->btnWork->click();
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  WorkPeriod(1);
  EXPECT_EQ(shown.text, "'99999999999' is not a valid integer value.");
  EXPECT_EQ(shown.caption, "00:00:00 - Working - Pacequill");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  // The first box was stored before the second one failed, so the work minutes are new and the
  // break minutes are still the old ones.
  EXPECT_EQ(Session.WorkMinutes, 4);
  EXPECT_EQ(Session.BreakMinutes, 1);
  EXPECT_EQ(Session.SessionsDone, 0);
  EXPECT_FALSE(Form1->TimerWork->Enabled());
  EXPECT_TRUE(Form1->Edit2->isEnabled());
  EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
  // The error comes after the timer and commands are reset but before the status word, the sound
  // and the closing window, so those steps do not happen.
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(CountdownTest, AStartBreakFromTheTrayWhileTheBreakPromptWaits) {
  struct Choice {
    const char* button;
    bool breakRuns;
    int32_t periodSeconds;
  };
  for (const Choice choice :
       {Choice{"Take a break now", true, 120}, Choice{"Skip break", false, 60}}) {
    Start({"1", "2", "3"});
    answers().Then(std::string("Start Break from the tray, then ") + choice.button,
                   [&](QWidget* prompt) {
                     // The break starts while its prompt is still open, so the answer meets a
                     // break that is already running.
                     Form1->Takeabreak1->trigger();
                     EXPECT_TRUE(Form1->TimerBreak->Enabled());
                     Ticks(Form1->TimerBreak, 10);
                     EXPECT_EQ(Form1->Label5->Caption(), "00:01:50");
                     EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
                     ModalAnswers::PressOn(prompt, "TBreakTime", choice.button);
                   });
    Form1->btnWork->click();
    WorkPeriod(1);
    EXPECT_EQ(Form1->TimerBreak->Enabled(), choice.breakRuns) << choice.button;
    // Skipping has to stop the running break as well as start work, or both timers would count at
    // once.
    EXPECT_EQ(Form1->TimerWork->Enabled(), !choice.breakRuns) << choice.button;
    EXPECT_EQ(Session.PeriodSeconds, choice.periodSeconds) << choice.button;
    Exit();
    // The session state is global, so it is reset here for the second choice to start from the
    // same values as the first.
    Session = SessionState{};
  }
}

}  // namespace
