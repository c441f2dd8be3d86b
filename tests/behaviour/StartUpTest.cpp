// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the command line, the edit boxes and Apply.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include "Application.h"
#include "BehaviourTest.h"
#include "FormState.h"

namespace {

using StartUpTest = BehaviourTest;

// The boxes hold text and Session holds the applied numbers. The two can differ until Apply, so
// each is checked for 10, 2 and 5.
TEST_F(StartUpTest, WithNoRecordAndNoArgumentsTheWindowIsReady) {
  Start();
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->Edit1->Text(), "10");
  EXPECT_EQ(Form1->Edit2->Text(), "2");
  EXPECT_EQ(Form1->Edit3->Text(), "5");
  EXPECT_EQ(Session.WorkMinutes, 10);
  EXPECT_EQ(Session.BreakMinutes, 2);
  EXPECT_EQ(Session.RepeatCount, 5);
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
  EXPECT_EQ(Session.Clock, ClockReading{});
  EXPECT_EQ(CommandsOf(*Form1), kOnlyWork);
  EXPECT_FALSE(Form1->btnApply->isEnabled());
  // The casts give the braced list one element type; a loop over a mix of box and button pointers
  // would not compile.
  for (QWidget* control :
       {static_cast<QWidget*>(Form1->Edit1), static_cast<QWidget*>(Form1->Edit2),
        static_cast<QWidget*>(Form1->Edit3), static_cast<QWidget*>(Form1->btnReset)}) {
    EXPECT_TRUE(control->isEnabled());
  }
  for (QAction* item :
       {Form1->Reset1, Form1->ShowWindow1, Form1->Harrowin1, Form1->About1, Form1->Exit1}) {
    EXPECT_TRUE(item->isEnabled());
  }
  // Opening the window must not begin a period by itself: no period timer runs, no session is
  // counted and, at the end, no sound has been played.
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  EXPECT_EQ(Session.SessionsDone, 0);
  EXPECT_EQ(Form1->StatusBar1->PanelText(), "");
  EXPECT_EQ(Form1->Placement().Width(), 433);
  EXPECT_EQ(Form1->Placement().Height(), 189);
  EXPECT_EQ(Title(), "Pacequill");
  EXPECT_EQ(Form1->Title(), "Pacequill");
  EXPECT_EQ(PauseCaptionOf(*Form1), "Pause");
  // The window's own focusWidget() names the child that holds the focus or would get it, so the
  // check does not depend on the desktop having activated the window.
  EXPECT_EQ(Form1->focusWidget(), Form1->Edit1);
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(StartUpTest, TheWindowHasItsControlsTrayMenuAndNoMaximizeButton) {
  Start();
  EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The places of the controls are the layout test's.
  EXPECT_EQ(Form1->minimumSize(), QSize(433, 189));
  // QFontInfo reports the font actually matched, in pixels. The font's own pixelSize() would be -1
  // if its size had been set in points.
  EXPECT_EQ(QFontInfo(Form1->Label5->font()).pixelSize(), 24) << "in the desktop's font, larger";
  EXPECT_TRUE(Form1->Label5->font().bold());
  EXPECT_EQ(Form1->Edit2->toolTip(), "How long do you want your breaks?");
  EXPECT_EQ(Form1->StatusBar1->height(), 19);

  // Separators are written as "-", so one comparison covers the captions, their order and their
  // grouping.
  QStringList captions;
  for (QAction* item : Form1->PopupMenu1->actions()) {
    captions << (item->isSeparator() ? "-" : item->text());
  }
  EXPECT_EQ(captions,
            QStringList({"Pacequill", "-", "Show Window", "-", "Start Work", "Start Break", "Pause",
                         "-", "Reset", "-", "History", "About", "-", "Exit"}));
  EXPECT_EQ(Form1->CoolTrayIcon1->PopupMenu(), Form1->PopupMenu1);

  std::vector<QWidget*> tabOrder;
  // The focus chain is a ring that also holds widgets Tab skips, so those are filtered out and the
  // walk ends at eight. With fewer than eight it would come round to Edit1 again and the
  // comparison would fail. Just the policy is looked at, which is why btnApply counts although it
  // is disabled after the start.
  for (QWidget* control = Form1->Edit1; tabOrder.size() < 8;
       control = control->nextInFocusChain()) {
    if (control->focusPolicy() & Qt::TabFocus) {
      tabOrder.push_back(control);
    }
  }
  EXPECT_EQ(tabOrder, (std::vector<QWidget*>{Form1->Edit1, Form1->Edit2, Form1->Edit3,
                                             Form1->btnApply, Form1->btnWork, Form1->btnBreak,
                                             Form1->btnReset, Form1->btnPause}));
}

// One accepted command line. Both result lists are in the order work, break, repeat.
struct CommandLineCase {
  std::vector<std::string> arguments;
  // Kept apart from the numbers because a box keeps the spelling it was given: "0x10" stays in the
  // box while 16 is applied.
  std::vector<std::string> boxes;
  std::vector<int32_t> applied;
  // GoogleTest finds this friend through the argument's type and uses it to name the case in a
  // failure. The brackets keep an empty argument visible: {"", "4"} prints as [][4].
  friend void PrintTo(const CommandLineCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) {
      *out << "[" << argument << "]";
    }
  }
};

class CommandLineTest : public BehaviourTest,
                        public ::testing::WithParamInterface<CommandLineCase> {};

// Once an argument is given, the missing ones become 1 and not the 10, 2 and 5 of a plain start:
// "25" alone gives 25, 1, 1. An empty argument or a lone "0" also becomes 1, in the box as well as
// in the applied number.
TEST_P(CommandLineTest, ArgumentsAreTheBoxesTextsAndAreApplied) {
  Start(GetParam().arguments);
  const std::vector<std::string> boxes{Form1->Edit1->Text(), Form1->Edit2->Text(),
                                       Form1->Edit3->Text()};
  EXPECT_EQ(boxes, GetParam().boxes);
  EXPECT_EQ(AppliedNumbers(), GetParam().applied);
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_FALSE(Form1->btnApply->isEnabled());
  EXPECT_TRUE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandLineCase{{"25"}, {"25", "1", "1"}, {25, 1, 1}},
                      CommandLineCase{{"25", "5"}, {"25", "5", "1"}, {25, 5, 1}},
                      CommandLineCase{{"25", "5", "3"}, {"25", "5", "3"}, {25, 5, 3}},
                      CommandLineCase{{"0"}, {"1", "1", "1"}, {1, 1, 1}},
                      CommandLineCase{{"7", "0", "0"}, {"7", "1", "1"}, {7, 1, 1}},
                      CommandLineCase{{"007", "0x10"}, {"007", "0x10", "1"}, {7, 16, 1}},
                      CommandLineCase{
                          {"9999", "1", "9999"}, {"9999", "1", "9999"}, {9999, 1, 9999}},
                      CommandLineCase{{"", "4"}, {"1", "4", "1"}, {1, 4, 1}}));

TEST_F(StartUpTest, ANonNumericArgumentIsReportedBeforeTheWindowShowsAndStopsTheStart) {
  // Starts as true so that the check below fails if the message never comes up and the handler
  // does not run.
  bool visibleAtTheError = true;
  ShownMessage shown;
  // Queued ahead of Start because the message appears while Start is running. The handler writes
  // to the locals above by reference, so they must outlive that call.
  answers().Then("note the window, then accept the error", [&](QWidget* modal) {
    visibleAtTheError = Form1->isVisible();
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Leaves the handler alone, not the whole test, before a null box could be used.
    ASSERT_NE(box, nullptr);
    shown.text = box->text().toStdString();
    shown.caption = box->windowTitle().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  Start({"abc"});
  EXPECT_FALSE(visibleAtTheError);
  EXPECT_EQ(shown.text, "'abc' is not a valid integer value.");
  EXPECT_EQ(shown.caption, "Pacequill");
  EXPECT_TRUE(Form1->isVisible());
  // The boxes show the arguments and their filled-in 1s, yet the applied numbers remain 10, 2 and
  // 5: the first box already failed, so none was taken over.
  EXPECT_EQ(Form1->Edit1->Text(), "abc");
  EXPECT_EQ(Form1->Edit2->Text(), "1");
  EXPECT_EQ(Form1->Edit3->Text(), "1");
  EXPECT_TRUE(Form1->btnApply->isEnabled());
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
  EXPECT_EQ(AppliedNumbers(), (std::vector<int32_t>{10, 2, 5}));
}

struct RefusedCase {
  std::vector<std::string> arguments;
  const char* error;
  // Numbers are applied one box at a time, so those ahead of the refused one count: "25", "10000"
  // gives 25, 2, 5.
  std::vector<int32_t> applied;
  friend void PrintTo(const RefusedCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) {
      *out << "[" << argument << "]";
    }
  }
};

class RefusedArgumentTest : public BehaviourTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

// No number, or one that would make a period that never ends or overflow the count of seconds.
// The numbers applied before it are saved, and so the next start is not refused again.
TEST_P(RefusedArgumentTest, IsReportedAndLeavesTheNumbersLastAppliedToBeSaved) {
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start(GetParam().arguments);
  EXPECT_EQ(shown.text, GetParam().error);
  // The critical icon sets a refused number apart from the "Invalid Parameters" message, which has
  // no icon.
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form1->btnApply->isEnabled());
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
  EXPECT_EQ(AppliedNumbers(), GetParam().applied);
  // One answer was queued and the first start used it up, so this start has to get by without a
  // message. Its numbers show what was saved.
  StartAgain();
  EXPECT_EQ(AppliedNumbers(), GetParam().applied);
  EXPECT_TRUE(answers().AllAnswered());
}

// "00" is not the lone 0 that turns into 1, so it converts to zero and is refused; the "007" after
// it is not reached and the break stays 2. "2147483647" still fits 32 bits and so fails the range,
// not the conversion. "$2710" is hexadecimal for 10000, one above the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArgumentTest,
    ::testing::Values(
        RefusedCase{{"abc"}, "'abc' is not a valid integer value.", {10, 2, 5}},
        RefusedCase{{"-5"}, "'-5' is not a number from 1 to 9999.", {10, 2, 5}},
        RefusedCase{{"00", "007"}, "'00' is not a number from 1 to 9999.", {10, 2, 5}},
        RefusedCase{{"2147483647"}, "'2147483647' is not a number from 1 to 9999.", {10, 2, 5}},
        RefusedCase{{"-2147483648"}, "'-2147483648' is not a number from 1 to 9999.", {10, 2, 5}},
        RefusedCase{{"25", "10000"}, "'10000' is not a number from 1 to 9999.", {25, 2, 5}},
        RefusedCase{{"7", "5", "$2710"}, "'$2710' is not a number from 1 to 9999.", {7, 5, 5}}));

// Too many arguments are refused as a whole: even the valid 25 is not applied, and the file holds
// 10, 2 and 5.
TEST_F(StartUpTest, FourArgumentsSayInvalidParametersEndTheProgramAndSaveTheNumbersApplied) {
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start({"25", "0", "3", "4"});
  EXPECT_EQ(shown.text, "Invalid Parameters");
  EXPECT_EQ(shown.caption, "Pacequill");
  EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form1->isVisible());
  // The settings are read after the program has ended, as the saving at the end is what is being
  // tested. The search text spans three lines, so they must stand together in this order.
  Exit();
  const std::string saved = ReadSettingsFile();
  EXPECT_NE(saved.find("\"Work\"=\"10\"\n\"Break\"=\"2\"\n\"Repeat\"=\"5\"\n"), std::string::npos)
      << saved;
}

TEST_F(StartUpTest, OnlyDigitsAndBackspaceCanBeTyped) {
  Start();
  Form1->activateWindow();
  Form1->Edit1->setFocus();
  // Behind "10", so that the 5 typed later makes "105" and Backspace takes just that 5 away.
  Form1->Edit1->setCursorPosition(2);
  // With an empty clipboard a paste that got through would change nothing and go unnoticed.
  QApplication::clipboard()->setText("99");

  // Each way of entering text is a function, since some need a selection or hand-made events and
  // not just one key.
  struct Keys {
    const char* what;
    std::function<void()> press;
  };
  const Keys refused[] = {
      {"a letter", [] { QTest::keyClicks(Form1->Edit1, "a"); }},
      {"a minus sign", [] { QTest::keyClicks(Form1->Edit1, "-"); }},
      {"a blank", [] { QTest::keyClicks(Form1->Edit1, " "); }},
      {"Ctrl+V", [] { QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier); }},
      {"Ctrl+X",
       [] {
         // Cut does nothing without a selection, so the case would pass for the wrong reason. The
         // selection is dropped again afterwards to keep the following cases from acting on it.
         Form1->Edit1->selectAll();
         QTest::keyClick(Form1->Edit1, Qt::Key_X, Qt::ControlModifier);
         Form1->Edit1->deselect();
       }},
      {"Enter", [] { QTest::keyClick(Form1->Edit1, Qt::Key_Return); }},
      {"Ctrl+Backspace",
       [] { QTest::keyClick(Form1->Edit1, Qt::Key_Backspace, Qt::ControlModifier); }},
      {"Shift+Insert", [] { QTest::keyClick(Form1->Edit1, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the Paste key",
       [] {
         QKeyEvent paste(QEvent::KeyPress, Qt::Key_Paste, Qt::NoModifier);
         QApplication::sendEvent(Form1->Edit1, &paste);
       }},
      {"dropped text",
       [] {
         // The drag events keep only a pointer to this data, so it has to live until the drop has
         // been sent. Enter and move come first, as in a real drag.
         QMimeData text;
         text.setText("99");
         const QPointF at = Form1->Edit1->rect().center();
         QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(Form1->Edit1, &enter);
         QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(Form1->Edit1, &move);
         QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(Form1->Edit1, &drop);
       }},
      {"an input method's text",
       [] {
         // Committed text arrives as an event of its own and not as key presses, so a filter on
         // keys alone would let it in.
         QInputMethodEvent composed;
         composed.setCommitString("99");
         QApplication::sendEvent(Form1->Edit1, &composed);
       }},
  };
  for (const Keys& keys : refused) {
    keys.press();
    EXPECT_EQ(Form1->Edit1->Text(), "10") << keys.what;
    // The status catches a change that was made and then undone, which the text alone would not
    // show.
    EXPECT_EQ(StatusWordOf(*Form1), "Ready") << keys.what << " ran the change rule";
  }

  QTest::keyClicks(Form1->Edit1, "5");
  EXPECT_EQ(Form1->Edit1->Text(), "105");
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
  QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
  EXPECT_EQ(Form1->Edit1->Text(), "10");
  QTest::keyClick(Form1->Edit1, Qt::Key_Home);
  QTest::keyClick(Form1->Edit1, Qt::Key_Delete);
  EXPECT_EQ(Form1->Edit1->Text(), "1") << "Delete works, and the lone 0 it leaves becomes 1";
}

TEST_F(StartUpTest, DeletingTheLastDigitLeavesOne) {
  Start();
  Form1->Edit2->setFocus();
  // Puts the caret behind the digit without selecting, so Backspace empties the box; the empty
  // text then becomes 1.
  Form1->Edit2->end(false);
  QTest::keyClick(Form1->Edit2, Qt::Key_Backspace);
  EXPECT_EQ(Form1->Edit2->Text(), "1");
  EXPECT_TRUE(Form1->btnApply->isEnabled());
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
  EXPECT_EQ(Form1->Label5->Caption(), "00:00:00");
}

// Only digits can be typed, but not only numbers from 1 to 9999.
TEST_F(StartUpTest, ApplyRefusesATypedNumberOutsideTheRange) {
  Start();
  Form1->Edit1->setFocus();
  struct Typed {
    const char* keys;
    // "00" cannot be typed directly, because its first 0 would at once become 1. Typing "100" and
    // deleting the 1 leaves "00".
    bool thenTheFirstDeleted;
    const char* error;  // none: applied
    // Refused entries leave the 10 from the start in place, so the accepted 9999 has to come last.
    int32_t applied;
  };
  for (const Typed typed : {Typed{"100", true, "'00' is not a number from 1 to 9999.", 10},
                            Typed{"10000", false, "'10000' is not a number from 1 to 9999.", 10},
                            Typed{"9999", false, nullptr, 9999}}) {
    // The first key then replaces the previous entry instead of adding to it.
    Form1->Edit1->selectAll();
    QTest::keyClicks(Form1->Edit1, typed.keys);
    if (typed.thenTheFirstDeleted) {
      QTest::keyClick(Form1->Edit1, Qt::Key_Home);
      QTest::keyClick(Form1->Edit1, Qt::Key_Delete);
    }
    ShownMessage shown;
    // An answer is queued only where a message is due. Otherwise shown.text stays empty, which is
    // what the check below expects.
    if (typed.error != nullptr) {
      answers().AcceptMessage(&shown);
    }
    // click() has no effect on a disabled button, so the typing must have enabled Apply first.
    Form1->btnApply->click();
    EXPECT_EQ(shown.text, typed.error != nullptr ? typed.error : "") << typed.keys;
    EXPECT_EQ(Session.WorkMinutes, typed.applied) << typed.keys;
    EXPECT_EQ(Form1->btnApply->isEnabled(), typed.error != nullptr) << typed.keys;
    EXPECT_EQ(StatusWordOf(*Form1), typed.error != nullptr ? "Click Apply" : "Ready");
  }
}

TEST_F(StartUpTest, ANumberTooLargeForApplyStopsAtItsBox) {
  Start();
  Form1->Edit1->SetText("25");
  // One more than a signed 32-bit number can hold, so the conversion fails and the message is not
  // the one about 1 to 9999.
  Form1->Edit2->SetText("2147483648");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Form1->btnApply->click();
  EXPECT_EQ(shown.text, "'2147483648' is not a valid integer value.");
  // The work box was applied before the break box failed, and it is not rolled back. The repeat
  // count is not reached and stays 5.
  EXPECT_EQ(Session.WorkMinutes, 25);
  EXPECT_EQ(Session.BreakMinutes, 2);
  EXPECT_EQ(Session.RepeatCount, 5);
  EXPECT_TRUE(Form1->btnApply->isEnabled());
  EXPECT_EQ(StatusWordOf(*Form1), "Click Apply");
}

}  // namespace
