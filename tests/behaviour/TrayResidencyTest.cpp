// SPDX-License-Identifier: GPL-3.0-or-later
// Living in the notification area: the close query, bringing the window back, Exit, the
// tray hint, the end of the desktop session, and the saves that keep the day's work.

#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "Application.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"

namespace {

// Runs the main window headless with a pretended notification area and checks how it leaves the
// screen, comes back and ends. A test starts the program, delivers timer ticks by hand and then
// looks at Form1, Application, Session and the settings file. Prompts are modal and open inside
// the call that causes them, so their answers are queued beforehand. Session.CloseAllowed links
// the tests: while it is false a close hides the window, and once Exit or the session's question
// sets it, a close ends the program.
const auto pressNoInBox = [](QMessageBox* box) { box->button(QMessageBox::No)->click(); };

class TrayResidencyTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    TCoolTrayIcon::PretendNotificationArea(true);
  }
  void TearDown() override {
    // The switch is static and would outlast this test. It goes back before the base class
    // destroys the window.
    TCoolTrayIcon::PretendNotificationArea(false);
    BehaviourTest::TearDown();
  }

  // Both halves matter: without a notification area a close leaves the window minimised but still
  // visible, which must not count as being in the tray.
  static bool InTray() { return Form1->isHidden() && Form1->isMinimized(); }

  // Answers the next modal window, which must be the Exit confirmation, with a key or a
  // button, after checking what it shows.
  void AnswerExitBox(const std::function<void(QMessageBox*)>& answer) {
    // The answer is captured by value because the box opens after this method has returned, when a
    // temporary function made from the caller's lambda is already gone. The ASSERT leaves just
    // this lambda, so the answer is not called with a null box.
    answers().Then("answer the Exit box", [answer](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << modal->metaObject()->className();
      EXPECT_EQ(box->windowTitle().toStdString(), "Confirm");
      EXPECT_EQ(box->text().toStdString(), "Are you sure you want to exit?");
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
      answer(box);
    });
  }
};

TEST_F(TrayResidencyTest, ClosingDuringAPeriodHidesTheWindowAndTheCycleGoesOn) {
  Start({"1", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 10);

  EXPECT_FALSE(Form1->close()) << "a close with CloseAllowed false must not close";
  EXPECT_TRUE(InTray());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form1->TimerWork->Enabled());

  Ticks(Form1->TimerWork, 5);
  EXPECT_EQ(Title(), "00:00:45 - Working - Pacequill");
  EXPECT_EQ(Form1->StatusBar1->PanelText(),
            "Work Session 1 of 3 - Total Work: 00:00:15 - Total Work to Date: 0000:00:00:15");
  // Queued before the ticks, since 10 + 5 + 45 of them use up the one-minute period and the last
  // one opens the prompt.
  answers().Press<TBreakTime>("Take a break now");
  Ticks(Form1->TimerWork, 45);
  EXPECT_TRUE(answers().AllAnswered()) << "the break prompt comes while the window is hidden";
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"break.wav"}));
  EXPECT_TRUE(InTray());

  Form1->CoolTrayIcon1->OnDblClick();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);
  EXPECT_TRUE(Form1->TimerBreak->Enabled());
  EXPECT_EQ(Form1->windowTitle().toStdString(), Title())
      << "the window shows the title it was given while it was hidden";
}

TEST_F(TrayResidencyTest, WithoutANotificationAreaClosingOnlyMinimises) {
  // Undoes what SetUp pretended, and does so before Start so that the window is created without an
  // area.
  TCoolTrayIcon::PretendNotificationArea(false);
  Start();
  EXPECT_FALSE(Form1->close());
  EXPECT_TRUE(Form1->isVisible()) << "a hidden window could not be brought back";
  EXPECT_TRUE(Form1->isMinimized());
  Form1->ShowWindow1->trigger();
  EXPECT_FALSE(Form1->isMinimized());
}

TEST_F(TrayResidencyTest, AWindowHiddenInANotificationAreaThatGoesComesBackMinimised) {
  Start();
  Form1->close();
  ASSERT_TRUE(InTray());
  // Calling the handler directly stands in for the desktop's area disappearing. A window left
  // hidden would then have no icon to restore it from.
  Form1->CoolTrayIcon1->OnAreaGone();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form1->isMinimized());

  Form1->CoolTrayIcon1->OnAreaGone();
  EXPECT_TRUE(Form1->isVisible()) << "a shown window is left as it is";
}

TEST_F(TrayResidencyTest, TheThreeRestoreCommandsBringTheWindowBackAndChangeAShownOneNot) {
  Start();
  const QRect placement = Form1->geometry();
  const std::vector<std::pair<const char*, std::function<void()>>> commands{
      {"double click", [] { Form1->CoolTrayIcon1->OnDblClick(); }},
      {"Show Window", [] { Form1->ShowWindow1->trigger(); }},
      {"Pacequill", [] { Form1->Harrowin1->trigger(); }},
  };
  // Each command runs twice: first on a shown window, where it must change nothing, then on one
  // hidden by a close. Every round ends with the window shown, which is the state the next round
  // starts from.
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);
    EXPECT_EQ(Form1->geometry(), placement);

    Form1->close();
    ASSERT_TRUE(InTray());
    command();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);
    EXPECT_EQ(Form1->geometry(), placement);
  }
}

// The tray menu is the main window's context menu too: from the right button on a button and
// from the Menu key, with the commands enabled as in the tray, and Exit reached through it.
TEST_F(TrayResidencyTest, TheContextMenuIsTheTrayMenuWithItsCommands) {
  // A running work period makes the menu's state telling: Start Work has to be disabled and Pause
  // enabled.
  Start({"3", "2", "3"});
  Form1->btnWork->click();
  struct Opening {
    const char* what;
    QWidget* target;
    QContextMenuEvent::Reason reason;
  };
  const Opening openings[] = {
      {"right button on Reset", Form1->btnReset, QContextMenuEvent::Mouse},
      {"Menu key on Pause", Form1->btnPause, QContextMenuEvent::Keyboard},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    QContextMenuEvent event(opening.reason, QPoint(5, 5),
                            opening.target->mapToGlobal(QPoint(5, 5)));
    // The event goes to a button, not to the form, because Qt passes a context menu event that a
    // child ignores on to its parent. The check after it relies on the menu opening without
    // blocking this call.
    QApplication::sendEvent(opening.target, &event);
    ASSERT_EQ(QApplication::activePopupWidget(), Form1->PopupMenu1);
    EXPECT_FALSE(Form1->Work1->isEnabled()) << "Start Work while working";
    EXPECT_TRUE(Form1->Pause1->isEnabled());
    EXPECT_TRUE(Form1->PopupMenu1->actions().contains(Form1->About1));
    Form1->PopupMenu1->close();
  }
  // Return triggers Exit1, which opens its box before keyClick returns, so the answer has to be
  // waiting. No is chosen to leave the program running for TearDown.
  AnswerExitBox(pressNoInBox);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          Form1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Form1->btnPause, &event);
  ASSERT_EQ(QApplication::activePopupWidget(), Form1->PopupMenu1);
  Form1->PopupMenu1->setActiveAction(Form1->Exit1);
  QTest::keyClick(Form1->PopupMenu1, Qt::Key_Return);
  EXPECT_TRUE(answers().AllAnswered()) << "Exit from the context menu asked first";
}

// One way to answer the Exit box. The Yes and No rows start from the opposite of the expected
// CloseAllowed, so a value left untouched fails. Closing the box decides nothing, so its two rows
// expect the starting value back, and the row that starts with true also shows that CloseAllowed
// alone does not terminate.
struct ExitCase {
  const char* name;
  bool closeAllowedBefore;
  std::function<void(QMessageBox*)> answer;
  bool closeAllowedAfter;
  bool terminated;
  // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
  // raw bytes.
  friend void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }
};

class ExitTest : public TrayResidencyTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, TheAnswerDecidesCloseAllowedAndTheEnd) {
  const ExitCase& c = GetParam();
  Start();
  Session.CloseAllowed = c.closeAllowedBefore;
  AnswerExitBox(c.answer);
  Form1->Exit1->trigger();
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(Session.CloseAllowed, c.closeAllowedAfter);
  EXPECT_EQ(Application->Terminated(), c.terminated);
}

const auto pressYes = [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); };
// Enter presses the default button, which AnswerExitBox has already checked to be Yes.
const auto pressEnter = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); };
const auto pressNo = [](QMessageBox* box) { box->button(QMessageBox::No)->click(); };
const auto pressEscape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
const auto closeBox = [](QMessageBox* box) { box->close(); };

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExitTest,
    ::testing::Values(ExitCase{"Yes", false, pressYes, true, true},
                      ExitCase{"EnterIsYes", false, pressEnter, true, true},
                      ExitCase{"No", true, pressNo, false, false},
                      ExitCase{"EscapeIsNo", true, pressEscape, false, false},
                      ExitCase{"ClosedWhileAllowed", true, closeBox, true, false},
                      ExitCase{"ClosedWhileNotAllowed", false, closeBox, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayResidencyTest, ExitFromTheTrayOverAPromptEndsCleanlyAndSavesTheWork) {
  Start({"1", "2", "3"});
  // The zero timer lets this answer return with the break prompt still open. Exit1 then fires from
  // the prompt's own event loop, so the Exit box opens on top of it and takes the second answer.
  answers().Then("choose Exit in the tray menu",
                 [](QWidget*) { QTimer::singleShot(0, Form1->Exit1, &QAction::trigger); });
  AnswerExitBox(pressYes);
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);

  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(BreakTime, nullptr) << "the prompt ended as cancelled and was freed";
  // The total is written when the main window is destroyed, so the file can be read only after
  // this.
  Exit();
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"60\"\n"), std::string::npos);
}

TEST_F(TrayResidencyTest, TheHintIsBuiltWhenThePointerEntersAndNotBefore) {
  Start({"10", "2", "3"});
  EXPECT_EQ(Form1->CoolTrayIcon1->Hint(), "") << "no tooltip before the first entry";
  Form1->CoolTrayIcon1->MouseEnter();
  EXPECT_EQ(Form1->CoolTrayIcon1->Hint(), "Pacequill - Ready - Time Left: 00:00:00");

  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 2);
  EXPECT_EQ(Form1->CoolTrayIcon1->Hint(), "Pacequill - Ready - Time Left: 00:00:00")
      << "the hint keeps what it showed until the pointer enters again";
  Form1->CoolTrayIcon1->MouseEnter();
  EXPECT_EQ(Form1->CoolTrayIcon1->Hint(), "Pacequill - Working - Time Left: 00:09:58");

  // 2 + 598 ticks complete the ten minutes and open the prompt. Its answer starts the overtime
  // timer, whose 65 ticks show as +00:01:05.
  answers().Press<TBreakTime>("Work a little longer");
  Ticks(Form1->TimerWork, 598);
  Ticks(Form1->TimerWorkLonger, 65);
  Form1->CoolTrayIcon1->MouseEnter();
  EXPECT_EQ(Form1->CoolTrayIcon1->Hint(),
            "Pacequill - Working Longer - Time Left: +00:01:05  Bonus");
}

TEST_F(TrayResidencyTest, TheSessionsQuestionIsAnsweredYesWithoutHidingOrClosing) {
  Start({"1", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 5);

  EXPECT_TRUE(Application->QueryEndSession());
  EXPECT_TRUE(Session.CloseAllowed);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form1->isMinimized());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form1->TimerWork->Enabled());

  // Another program refused: the session goes on and a close hides again.
  Application->EndSession(false);
  EXPECT_FALSE(Session.CloseAllowed);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_FALSE(Form1->close());
  EXPECT_TRUE(InTray());

  // Asked again with the window in the tray, as the first question was put to a visible one.
  EXPECT_TRUE(Application->QueryEndSession());
  EXPECT_TRUE(InTray()) << "the question neither shows nor hides the window";
  Application->EndSession(true);
  EXPECT_TRUE(Session.CloseAllowed);
  EXPECT_TRUE(Application->Terminated());
  Exit();
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"5\"\n"), std::string::npos);
}

// The question has set CloseAllowed, so this close goes through and terminates instead of hiding
// the window.
TEST_F(TrayResidencyTest, ACloseBetweenTheQuestionAndTheNoticeEndsTheProgram) {
  Start();
  Application->QueryEndSession();
  EXPECT_TRUE(Form1->close());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(TrayResidencyTest, WorkIsSavedEveryTwoMinutesWhileItIsCounted) {
  Start({"3", "2", "3"});
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 119);
  // An absent file reads as an empty string, so this also shows that starting the program wrote
  // nothing.
  EXPECT_EQ(ReadSettingsFile(), "") << "nothing saved before two minutes of work";
  Tick(Form1->TimerWork);
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"120\"\n"), std::string::npos);

  // Overtime counts as work, and a held period counts nothing.
  answers().Press<TBreakTime>("Work a little longer");
  // These 60 ticks end the three-minute period at 180 seconds, and 59 of overtime make 239. The
  // record still says 120 during the pause, and the first tick after it reaches 240 and saves.
  Ticks(Form1->TimerWork, 60);
  Ticks(Form1->TimerWorkLonger, 59);
  Form1->btnPause->click();
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"120\"\n"), std::string::npos);
  Form1->btnPause->click();
  Tick(Form1->TimerWorkLonger);
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"240\"\n"), std::string::npos);
}

TEST_F(TrayResidencyTest, ASaveNobodyAskedForFailsWithoutABoxAndTheLastSaveReports) {
  // A settings folder below a regular file cannot be made, not even by root.
  QTemporaryFile blocker;
  ASSERT_TRUE(blocker.open());
  // Replaces the folder chosen by SetUp, so it must come before Start. The next test's SetUp sets
  // the variable again.
  qputenv("XDG_CONFIG_HOME", (blocker.fileName() + "/config").toUtf8());
  // With one repeat of two minutes, tick 120 brings both the periodic save and the end of the last
  // session.
  Start({"2", "2", "1"});
  Form1->btnWork->click();
  // The save after two minutes opens no box: the all-done window is the only one.
  answers().Press<TAllDone>("OK");
  Ticks(Form1->TimerWork, 120);
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(Session.TotalWorkSeconds, 120);

  ShownMessage shown;
  // The box opens while Exit destroys the main window, so its answer is queued first.
  answers().AcceptMessage(&shown);
  Exit();
  EXPECT_EQ(shown.text, "Failed to set data for 'Left'.");
}

TEST_F(TrayResidencyTest, ADamagedFileFoundByAQuietSaveIsToldAtTheLastSave) {
  Start({"5", "2", "3"});
  Form1->btnWork->click();
  // Written after Start, so the damage is met by the save at 120 seconds and not at startup. The
  // five-minute period keeps a break prompt from opening at that tick.
  WriteSettingsFile("this is no settings file\n");
  Ticks(Form1->TimerWork, 120);
  EXPECT_TRUE(answers().AllAnswered()) << "the save after two minutes opens no box";
  EXPECT_NE(ReadSettingsFile().find("\"TotalWork\"=\"120\"\n"), std::string::npos);

  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Exit();
  EXPECT_NE(shown.text.find("could not be read. It has been kept as "), std::string::npos)
      << shown.text;
}

}  // namespace
