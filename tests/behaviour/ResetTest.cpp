// SPDX-License-Identifier: GPL-3.0-or-later
// Reset: what it interrupts, its warning, and both answers.

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QWindow>

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "FormState.h"
#include "Reset.h"
#include "ResetOrigin.h"
#include "WindowSnapshot.h"
#include "WorkMsg.h"

namespace {

class ResetTest : public BehaviourTest {
 public:
  // The states that Reset tells apart, reached as a user reaches them, with three-minute
  // periods so that a few ticks never end one.
  void ReachHeldWork() {
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 5);
    Form1->btnPause->click();
  }
  void ReachReady() {}
  void ReachWorking() {
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 5);
  }
  void ReachTakingABreak() {
    WorkToTheBreakPrompt("Take a break now");
    Ticks(Form1->TimerBreak, 7);
  }
  void ReachWorkingLonger() {
    WorkToTheBreakPrompt("Work a little longer");
    Ticks(Form1->TimerWorkLonger, 5);
  }
  void ReachBackToWork() {
    WorkToTheBreakPrompt("Take a break now");
    answers().Press<TWorkTime>("Cancel");
    Ticks(Form1->TimerBreak, 120);
  }
  void ReachBreakTime() {
    answers().Then("close the break prompt", [](QWidget* prompt) { prompt->close(); });
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 180);
  }
  void ReachClickApply() { Form1->Edit1->SetText("25"); }

 protected:
  void StartCycle() { Start({"3", "2", "3"}); }

  void WorkToTheBreakPrompt(const QString& answer) {
    answers().Press<TBreakTime>(answer);
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 180);
  }

  // Gives Reset with the button; `whileOpen` looks at the warning, then `answer` is pressed.
  void GiveReset(const QString& answer, std::function<void(QWidget*)> whileOpen = {}) {
    answers().Then("answer the warning", [answer, whileOpen](QWidget* warning) {
      if (whileOpen) {
        whileOpen(warning);
      }
      ModalAnswers::PressOn(warning, "TResetWarning", answer);
    });
    Form1->btnReset->click();
    EXPECT_TRUE(answers().AllAnswered());
    EXPECT_EQ(ResetWarning, nullptr) << "the warning is freed once it closes";
  }

  // The state that "Yes" leaves, whatever it interrupted. The totals and the period's
  // count stay as they were before.
  void ExpectTheResetState(const WindowSnapshot& before) {
    EXPECT_EQ(StatusWordOf(*Form1), "Ready");
    EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
    EXPECT_EQ(Session.Clock, ClockReading{});
    EXPECT_EQ(Title(), "Pacequill");
    EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
    EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
    EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
    EXPECT_TRUE(Form1->Reset1->isEnabled());
    EXPECT_FALSE(Form1->btnApply->isEnabled());
    for (TEdit* box : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
      EXPECT_TRUE(box->isEnabled());
    }
    EXPECT_EQ(Form1->Edit1->Text(), "10");
    EXPECT_EQ(Form1->Edit2->Text(), "2");
    EXPECT_EQ(Form1->Edit3->Text(), "5");
    EXPECT_EQ(Session.WorkMinutes, 10);
    EXPECT_EQ(Session.BreakMinutes, 2);
    EXPECT_EQ(Session.RepeatCount, 5);
    EXPECT_EQ(Session.SessionsDone, 0);
    EXPECT_EQ(Session.SessionNumber, 0);
    EXPECT_EQ(Session.PausedPhase(), PausedNothing);
    EXPECT_EQ(Session.ResetOrigin, ResetNotPending);
    EXPECT_EQ(Form1->StatusBar1->PanelText(),
              "Work Session 0 of 5 - Total Work: " + ThreePartClock(Session.RunWorkParts) +
                  " - Total Work to Date: " + FourPartClock(Session.TotalWorkParts));
    const WindowSnapshot after = WindowSnapshot::Of(*Form1);
    for (const char* kept : {"RunWorkSeconds", "TotalWorkSeconds", "PeriodSeconds"}) {
      EXPECT_EQ(after.Value(kept), before.Value(kept)) << kept;
    }
  }
};

struct Origin {
  const char* name;
  void (ResetTest::*reach)();
  ResetOriginValue origin;
};

const Origin kOrigins[] = {
    {"HeldWork", &ResetTest::ReachHeldWork, ResetFromPaused},
    {"Ready", &ResetTest::ReachReady, ResetFromReady},
    {"Working", &ResetTest::ReachWorking, ResetFromRunning},
    {"TakingABreak", &ResetTest::ReachTakingABreak, ResetFromRunning},
    {"WorkingLonger", &ResetTest::ReachWorkingLonger, ResetFromRunning},
    {"BackToWork", &ResetTest::ReachBackToWork, ResetFromBackToWork},
    {"BreakTime", &ResetTest::ReachBreakTime, ResetFromBreakTime},
    {"ClickApply", &ResetTest::ReachClickApply, ResetFromClickApply},
};

class ResetOriginTest : public ResetTest,
                        public ::testing::WithParamInterface<std::tuple<Origin, bool>> {};

// While the warning is open, a running period is held and the tray cannot pause, resume or
// reset. "No" puts back everything as it was, except that the tray's Pause is enabled;
// "Yes" leaves the reset state.
TEST_P(ResetOriginTest, TheWarningHoldsTheStateAndEachAnswerLeavesItsOwn) {
  const auto& [origin, yes] = GetParam();
  StartCycle();
  (this->*origin.reach)();
  ASSERT_TRUE(answers().AllAnswered());
  const WindowSnapshot before = WindowSnapshot::Of(*Form1);
  bool looked = false;

  GiveReset(yes ? "Yes" : "No", [&](QWidget* warning) {
    looked = true;
    EXPECT_EQ(ResetWarning, warning);
    EXPECT_EQ(Session.ResetOrigin, origin.origin);
    EXPECT_FALSE(Form1->Pause1->isEnabled());
    EXPECT_FALSE(Form1->Reset1->isEnabled());
    EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
    EXPECT_EQ(Session.RunWorkSeconds, std::stoi(before.Value("RunWorkSeconds")));
    if (origin.origin != ResetFromRunning) {
      EXPECT_EQ(WindowSnapshot::Of(*Form1).DifferencesFrom(
                    before.With("Pause1", "0")
                        .With("Reset1", "0")
                        .With("ResetOrigin", std::to_string(origin.origin))),
                "")
          << "nothing but the two tray items and the origin changes";
    } else {
      EXPECT_EQ(StatusWordOf(*Form1), "Paused");
      EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
      EXPECT_NE(Session.PausedPhase(), PausedNothing);
    }
  });
  EXPECT_TRUE(looked);

  if (yes) {
    ExpectTheResetState(before);
  } else {
    EXPECT_EQ(WindowSnapshot::Of(*Form1).DifferencesFrom(before.With("Pause1", "1")), "");
  }
}

INSTANTIATE_TEST_SUITE_P(States, ResetOriginTest,
                         ::testing::Combine(::testing::ValuesIn(kOrigins), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Yes" : "No");
                         });

TEST_F(ResetTest, NoDuringWorkContinuesFromTheSameSecondWithThePausedTitleMeanwhile) {
  Start({"5", "2", "3"});
  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  GiveReset("No", [this](QWidget*) {
    EXPECT_EQ(Title(), "00:04:59 - Paused:Working - Pacequill");
    EXPECT_EQ(Session.PausedPhase(), PausedWork);
  });
  EXPECT_EQ(Title(), "00:04:59 - Working - Pacequill");
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
  Tick(Form1->TimerWork);
  EXPECT_EQ(Form1->Label5->Caption(), "00:04:58");
  EXPECT_EQ(Session.TotalWorkSeconds, 2);
}

TEST_F(ResetTest, YesAfterTwentyFiveMinutesOfWorkKeepsTheRunTotalAndCountsOnFromIt) {
  Start({"30", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 25 * 60);
  GiveReset("Yes");
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 0 of 5 - Total Work: 00:25:00 - Total Work to Date: 0000:00:25:00");
  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  EXPECT_EQ(Form1->Label5->Caption(), "00:09:59") << "ten minutes, the default";
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 1 of 5 - Total Work: 00:25:01 - Total Work to Date: 0000:00:25:01");
}

TEST_F(ResetTest, ChangedNumbersAreReplacedByTheDefaultsAndAppliedAtOnce) {
  Start({"25", "5", "4"});
  Form1->Edit1->SetText("7");
  Form1->Edit3->SetText("9");
  ASSERT_EQ(StatusWordOf(*Form1), "Click Apply");
  GiveReset("Yes");
  EXPECT_EQ(Session.WorkMinutes, 10);
  EXPECT_EQ(Session.RepeatCount, 5);
  EXPECT_FALSE(Form1->btnApply->isEnabled());
  Form1->btnWork->click();
  EXPECT_EQ(Session.PeriodSeconds, 600);
}

// Given from the tray over the break prompt, the warning opens above it; the prompt stays
// and its buttons act on the reset state afterwards.
TEST_F(ResetTest, FromTheTrayOverTheBreakPromptThenTakeABreak) {
  Start({"1", "3", "3"});
  answers().Then("reset from the tray over the prompt", [this](QWidget* prompt) {
    answers().Then("answer Yes", [](QWidget* warning) {
      EXPECT_EQ(Session.ResetOrigin, ResetFromBreakTime);
      ModalAnswers::PressOn(warning, "TResetWarning", "Yes");
    });
    Form1->Reset1->trigger();
    EXPECT_EQ(BreakTime, prompt) << "the prompt is still open";
    EXPECT_EQ(StatusWordOf(*Form1), "Ready");
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  EXPECT_EQ(Session.PeriodSeconds, 120) << "the default two break minutes";
  EXPECT_EQ(CommandsOf(*Form1), kWorkAndPause);
  EXPECT_TRUE(Form1->Reset1->isEnabled());
}

// A reset answered over a prompt releases the numbers; whatever period the prompt then
// starts locks them again, so they cannot change under a running period.
struct PromptAnswer {
  const char* name;
  bool afterABreak;
  const char* button;
};

class ResetOverAPromptTest : public ResetTest,
                             public ::testing::WithParamInterface<PromptAnswer> {};

TEST_P(ResetOverAPromptTest, ThePeriodThatThePromptStartsLocksTheNumbers) {
  Start({"1", "1", "3"});
  if (GetParam().afterABreak) {
    answers().Press<TBreakTime>("Take a break now");
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 60);
  }
  answers().Then("reset from the tray, then answer the prompt", [this](QWidget* prompt) {
    answers().Press<TResetWarning>("Yes");
    Form1->Reset1->trigger();
    EXPECT_TRUE(Form1->Edit1->isEnabled());
    ModalAnswers::PressOn(prompt, prompt->metaObject()->className(), GetParam().button);
  });
  if (GetParam().afterABreak) {
    Ticks(Form1->TimerBreak, 60);
  } else {
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 60);
  }
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
  for (TEdit* box : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
    EXPECT_FALSE(box->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ResetOverAPromptTest,
                         ::testing::Values(PromptAnswer{"TakeABreakNow", false, "Take a break now"},
                                           PromptAnswer{"WorkALittleLonger", false,
                                                        "Work a little longer"},
                                           PromptAnswer{"SkipBreak", false, "Skip break"},
                                           PromptAnswer{"LongerBreak", true, "Longer Break"},
                                           PromptAnswer{"WorkNow", true, "Work now"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the two buttons answer: Escape does nothing, Enter and Space press the focused
// button, which is "No" when the warning opens.
struct KeyCase {
  const char* name;
  std::vector<int> keys;
  bool resets;
};

class ResetKeysTest : public ResetTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ResetKeysTest, OnlyTheFocusedButtonAnswers) {
  Start({"3", "2", "3"});
  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  answers().Then("press the keys", [](QWidget* warning) {
    EXPECT_EQ(warning->focusWidget(), static_cast<TResetWarning*>(warning)->btnNo);
    for (const int key : GetParam().keys) {
      QTest::keyClick(warning->focusWidget(), static_cast<Qt::Key>(key));
    }
    if (warning->isVisible()) {
      EXPECT_EQ(GetParam().keys, std::vector<int>{Qt::Key_Escape});
      EXPECT_EQ(Session.ResetOrigin, ResetFromRunning) << "Escape answered nothing";
      ModalAnswers::PressOn(warning, "TResetWarning", "No");
    }
  });
  Form1->btnReset->click();
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), GetParam().resets ? "Ready" : "Working");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ResetKeysTest,
    ::testing::Values(KeyCase{"Escape", {Qt::Key_Escape}, false},
                      KeyCase{"Enter", {Qt::Key_Return}, false},
                      KeyCase{"Space", {Qt::Key_Space}, false},
                      KeyCase{"TabThenEnter", {Qt::Key_Tab, Qt::Key_Return}, true},
                      KeyCase{"TabThenSpace", {Qt::Key_Tab, Qt::Key_Space}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResetTest, TheWarningsFrameAndTexts) {
  Start();
  GiveReset("No", [](QWidget* modal) {
    auto* warning = static_cast<TResetWarning*>(modal);
    EXPECT_EQ(warning->windowTitle(), "Warning!");
    EXPECT_EQ(warning->size(), QSize(406, 169)) << "the design's size, where the texts fit";
    EXPECT_EQ(warning->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(warning->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(warning->windowType(), Qt::Tool);
    EXPECT_FALSE(warning->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(warning->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(warning->Label1->text(),
              "You are about to stop all timers and lose all information about this work "
              "session.  ");
    EXPECT_EQ(warning->Label2->text(),
              "This will also reset your options back to 10 work minutes, 2 break minutes, "
              "and 5 repeats.");
    EXPECT_EQ(warning->Label3->text(), "Are you sure you want to do this?");
    for (QLabel* label : {warning->Label1, warning->Label2, warning->Label3}) {
      EXPECT_EQ(label->wordWrap(), label != warning->Label3) << "the question is one line";
      EXPECT_TRUE(label->font().bold());
      EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 13);
    }
    EXPECT_FALSE(warning->Image1->pixmap().isNull());

    warning->close();
    EXPECT_TRUE(warning->isVisible()) << "a close request answers nothing";
  });
}

// Reset given in the ready state and answered "No" leaves the tray's Pause enabled with no
// period running. That Pause holds nothing, and a period started afterwards leaves
// "Resume" showing; the Resume then starts nothing besides it.
TEST_F(ResetTest, AfterNoInTheReadyStateTheTraysPauseHoldsNothing) {
  Start({"3", "2", "3"});
  GiveReset("No");
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_TRUE(Form1->Pause1->isEnabled());
  EXPECT_FALSE(Form1->btnPause->isEnabled());

  Form1->Pause1->trigger();
  EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
  EXPECT_EQ(StatusWordOf(*Form1), "Paused");
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
  EXPECT_EQ(Title(), "Pacequill");

  Form1->Work1->trigger();
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
  Tick(Form1->TimerWork);

  Form1->btnPause->click();
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  Form1->btnPause->click();
  EXPECT_EQ(Session.PausedPhase(), PausedWork);
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
}

// "Yes" after a held period clears the held phase, so a Resume after a Pause given with
// nothing running cannot bring the old period back.
TEST_F(ResetTest, AfterYesNoHeldPeriodComesBack) {
  Start({"3", "2", "3"});
  ReachWorking();
  GiveReset("Yes");
  GiveReset("No");
  Form1->Pause1->trigger();
  Form1->Pause1->trigger();
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(Session.PausedPhase(), PausedNothing);
}

// The warning blocks the main window, also one that was hidden in the tray when it opened
// and is brought back meanwhile: its Reset cannot be pressed, nor its numbers typed. The tray's
// Reset is taken away too, so no second warning opens over the first.
TEST_F(ResetTest, AMainWindowBroughtBackWhileTheWarningWaitsTakesNoInput) {
  TCoolTrayIcon::PretendNotificationArea(true);
  Start({"3", "2", "3"});
  ReachWorking();
  EXPECT_FALSE(Form1->close());
  ASSERT_FALSE(Form1->isVisible()) << "hidden in the tray";
  answers().Then("bring the window back and use it", [](QWidget* warning) {
    Form1->ShowWindow1->trigger();
    EXPECT_TRUE(Form1->isVisible());
    // Input as the window system delivers it, which is what a modal window blocks.
    auto clickOn = [](QWidget* control) {
      QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                        control->mapTo(Form1, control->rect().center()));
    };
    clickOn(Form1->btnReset);
    clickOn(Form1->Edit1);
    QTest::keyClick(Form1->windowHandle(), Qt::Key_7);
    EXPECT_EQ(QApplication::activeModalWidget(), warning) << "no second warning";
    EXPECT_EQ(Form1->Edit1->Text(), "3");
    EXPECT_FALSE(Form1->Reset1->isEnabled());
    ModalAnswers::PressOn(warning, "TResetWarning", "No");
  });
  Form1->Reset1->trigger();
  TCoolTrayIcon::PretendNotificationArea(false);
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
}

// No window of the program can give Reset while its warning waits (the warning blocks the
// main window, and the tray's Reset is taken away). Should a second command come all the
// same, it reads "Paused", overwrites the origin and opens a second warning; once that is
// answered, "No" on the first only closes it.
TEST_F(ResetTest, ASecondResetOverwritesTheOriginAndLeavesTheFirstNoOnlyClosing) {
  Start({"3", "2", "3"});
  ReachWorking();
  answers().Then("give Reset again from the main window", [this](QWidget* first) {
    answers().Then("answer the second warning", [first](QWidget* second) {
      EXPECT_NE(second, first);
      EXPECT_EQ(ResetWarning, second);
      EXPECT_EQ(Session.ResetOrigin, ResetFromPaused);
      ModalAnswers::PressOn(second, "TResetWarning", "No");
    });
    Form1->btnReset->Click();
    EXPECT_EQ(ResetWarning, first);
    EXPECT_EQ(Session.ResetOrigin, ResetNotPending);
    EXPECT_TRUE(Form1->Pause1->isEnabled());
    ModalAnswers::PressOn(first, "TResetWarning", "No");
  });
  Form1->btnReset->click();
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), "Paused") << "the first command's hold stays";
  EXPECT_EQ(Session.PausedPhase(), PausedWork);
  EXPECT_EQ(PauseCaptionOf(*Form1), "Resume");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  Form1->btnPause->click();
  EXPECT_TRUE(Form1->TimerWork->Enabled());
}

// After a second warning's "No" (a command that no window can give, as above) the tray can
// resume the held overtime while the first warning still waits; its "Yes" must then still
// leave no timer running.
TEST_F(ResetTest, YesStopsOvertimeThatWasResumedWhileTheWarningWaited) {
  Start({"3", "2", "3"});
  ReachWorkingLonger();
  answers().Then("reset again, then resume from the tray", [this](QWidget* first) {
    answers().Press<TResetWarning>("No");
    Form1->btnReset->Click();
    Form1->Pause1->trigger();
    EXPECT_TRUE(Form1->TimerWorkLonger->Enabled());
    ModalAnswers::PressOn(first, "TResetWarning", "Yes");
  });
  Form1->btnReset->click();
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
}

// Work started from the tray while the warning over the ready state waits: "No" leaves
// the work period showing as what it is.
TEST_F(ResetTest, NoKeepsThePhaseOfAPeriodStartedFromTheTrayMeanwhile) {
  Start({"3", "2", "3"});
  GiveReset("No", [](QWidget*) { Form1->Work1->trigger(); });
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  EXPECT_EQ(CommandsOf(*Form1), kOnlyPause);
}

}  // namespace
