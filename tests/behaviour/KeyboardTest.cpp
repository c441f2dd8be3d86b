// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: Enter presses the focused button, no button is the default where none is
// meant to be, a prompt takes no key meant for another program, and a window opened over a
// prompt stands above it with the keyboard on its first control.

#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <tuple>

#include "About.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"
#include "Reset.h"
#include "WorkMsg.h"
#include "widgets/UnbiddenKeys.h"

namespace {

using namespace std::chrono_literals;

enum Window { kResetWarning, kBreakPrompt, kBackToWorkPrompt, kAllDone };

class KeyboardTest : public BehaviourTest {
 protected:
  // Opens the window after `Start({"1", "1", "3"})`, as its user meets it; `look` answers it.
  void Open(Window window, ModalAnswers::Action look) {
    if (window == kBackToWorkPrompt) {
      answers().Press<TBreakTime>("Take a break now");
    }
    answers().Then("look", std::move(look));
    if (window == kResetWarning) {
      Form1->btnReset->click();
      return;
    }
    if (window == kAllDone) {
      Form1->Edit3->SetText("1");
      Form1->btnApply->click();
    }
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 60);
    if (window == kBackToWorkPrompt) {
      Ticks(Form1->TimerBreak, 60);
    }
  }

  // A clock that the test moves.
  void RunTheClock() {
    now = 100s;
    UnbiddenKeys::SetClock([this] { return now; });
  }
  std::chrono::milliseconds now{};
};

// A key press as it reaches the focused control; a repeat is what a held key sends.
void Press(QWidget* window, Qt::Key key, bool repeat = false) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", repeat);
  QApplication::sendEvent(target, &press);
  if (!repeat) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &release);
  }
}

struct EnterCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  friend void PrintTo(const EnterCase& key, std::ostream* out) { *out << key.name; }
};

class EnterTest : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, EnterPressesTheFocusedButtonOfTheMainWindow) {
  Start({"3", "2", "3"});
  Form1->btnWork->setFocus();
  QTest::keyClick(Form1->btnWork, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterTest,
                         ::testing::Values(EnterCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                           EnterCase{"KeypadEnter", Qt::Key_Enter,
                                                     Qt::KeypadModifier},
                                           EnterCase{"Space", Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

// A command that disables its own focused button hands the keyboard on to the command that
// comes next, never to Reset, where a second Enter would ask to reset.
TEST_F(KeyboardTest, TheKeyboardMovesOnToTheNextCommandNotToReset) {
  Start({"3", "2", "3"});
  QApplication::setActiveWindow(Form1);
  struct Step {
    const char* what;
    std::function<void()> before;
    TButton* pressed;
    TButton* next;
  };
  const Step steps[] = {
      {"Apply", [] { Form1->Edit1->SetText("4"); }, Form1->btnApply, Form1->btnWork},
      {"Work", [] {}, Form1->btnWork, Form1->btnPause},
  };
  for (const Step& step : steps) {
    step.before();
    step.pressed->setFocus();
    QTest::keyClick(step.pressed, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->focusWidget(), step.next) << "after " << step.what << " the keyboard is on "
                                               << Form1->focusWidget()->objectName().toStdString();
  }
}

// A held Enter presses its button once: its repeats do not answer the window that the press
// opened.
TEST_F(KeyboardTest, AHeldEnterPressesOnce) {
  Start({"3", "2", "3"});
  Form1->btnReset->setFocus();
  answers().Then("the repeats of the Enter that opened the warning", [](QWidget* warning) {
    for (int i = 0; i < 3; ++i) {
      Press(warning, Qt::Key_Return, true);
    }
    EXPECT_TRUE(warning->isVisible()) << "a repeat answered the warning";
    ModalAnswers::PressOn(warning, "TResetWarning", "No");
  });
  Press(Form1, Qt::Key_Return);
  EXPECT_TRUE(answers().AllAnswered());
}

// The prompts and the warning have no default button: Enter presses only the focused one,
// and none is drawn as the default, wherever the focus goes, also out of the window.
class NoDefaultTest : public KeyboardTest,
                      public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(NoDefaultTest, NoButtonBecomesTheDefault) {
  Start({"1", "1", "3"});
  bool looked = false;
  Open(static_cast<Window>(GetParam().second), [&looked](QWidget* window) {
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    auto noDefault = [&buttons] {
      return std::none_of(buttons.begin(), buttons.end(),
                          [](QPushButton* button) { return button->isDefault(); });
    };
    EXPECT_TRUE(noDefault()) << "when the window opens";
    for (QPushButton* button : buttons) {
      button->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(noDefault()) << "focus on " << button->text().toStdString();
      button->clearFocus();
      EXPECT_TRUE(noDefault()) << "focus gone from " << button->text().toStdString();
    }
    looked = true;
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoDefaultTest,
                         ::testing::Values(std::pair{"ResetWarning", kResetWarning},
                                           std::pair{"BreakPrompt", kBreakPrompt},
                                           std::pair{"BackToWorkPrompt", kBackToWorkPrompt},
                                           std::pair{"AllDone", kAllDone}),
                         [](const auto& info) { return std::string(info.param.first); });

// A prompt comes up while its user may be typing elsewhere: a key pressed within half a
// second of its showing, or held down from before, does not answer it; a click does, and
// so does a key once it has settled.
struct PromptKeyCase {
  const char* name;
  int prompt;
  Qt::Key key;
  const char* status;  // the status word once the key has answered
  friend void PrintTo(const PromptKeyCase& key, std::ostream* out) { *out << key.name; }
};

class PromptKeysTest : public KeyboardTest, public ::testing::WithParamInterface<PromptKeyCase> {};

TEST_P(PromptKeysTest, KeysAnswerOnlyOnceThePromptHasSettled) {
  Start({"1", "1", "3"});
  RunTheClock();
  const Qt::Key key = GetParam().key;
  Open(static_cast<Window>(GetParam().prompt), [this, key](QWidget* prompt) {
    Press(prompt, key);
    now += 499ms;
    Press(prompt, key);
    EXPECT_TRUE(prompt->isVisible()) << "a key answered within half a second";
    now += 1ms;
    Press(prompt, key, true);
    EXPECT_TRUE(prompt->isVisible()) << "a key held from before answered";
    Press(prompt, key);
  });
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), GetParam().status);
}

TEST_P(PromptKeysTest, AClickAnswersAtOnce) {
  Start({"1", "1", "3"});
  RunTheClock();
  Open(static_cast<Window>(GetParam().prompt),
       [](QWidget* prompt) { QTest::mouseClick(prompt->focusWidget(), Qt::LeftButton); });
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptKeysTest,
    ::testing::Values(
        PromptKeyCase{"BreakPromptEscape", kBreakPrompt, Qt::Key_Escape, "Taking a Break"},
        PromptKeyCase{"BreakPromptSpace", kBreakPrompt, Qt::Key_Space, "Taking a Break"},
        PromptKeyCase{"BreakPromptEnter", kBreakPrompt, Qt::Key_Return, "Taking a Break"},
        PromptKeyCase{"BackToWorkEscape", kBackToWorkPrompt, Qt::Key_Escape, "Back to Work!"},
        PromptKeyCase{"AllDoneEnter", kAllDone, Qt::Key_Return, "Ready"}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt with a button's access key presses it; the captions, as code and screen readers read
// them, stay as they are. Pause's key follows its caption.
TEST_F(KeyboardTest, AccessKeysPressTheMainWindowsButtons) {
  Start({"3", "2", "3"});
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  QApplication::setActiveWindow(Form1);
  const std::tuple<TButton*, const char*, Qt::Key> keys[] = {
      {Form1->btnWork, "Work", Qt::Key_W},
      {Form1->btnBreak, "Take a Break", Qt::Key_B},
      {Form1->btnPause, "Pause", Qt::Key_P},
      {Form1->btnApply, "Apply", Qt::Key_A},
      {Form1->btnReset, "Reset", Qt::Key_R}};
  for (const auto& [button, caption, key] : keys) {
    EXPECT_EQ(button->text().toStdString(), caption);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).toStdString(),
              caption);
    EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | key)) << caption;
  }

  // A button pressed by its access key is drawn pressed for a moment before it clicks.
  auto alt = [](Qt::Key key, const std::function<bool()>& done) {
    QTest::keyClick(Form1, key, Qt::AltModifier);
    return QTest::qWaitFor(done, 5'000);
  };
  auto status = [](const char* word) { return [word] { return StatusWordOf(*Form1) == word; }; };
  Form1->Edit1->SetText("4");
  EXPECT_TRUE(alt(Qt::Key_A, [] { return !Form1->btnApply->isEnabled(); }));
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_TRUE(alt(Qt::Key_W, status("Working")));
  EXPECT_TRUE(alt(Qt::Key_P, status("Paused")));
  EXPECT_EQ(Form1->btnPause->text(), "Resume");
  EXPECT_EQ(Form1->btnPause->shortcut(), QKeySequence(Qt::ALT | Qt::Key_U));
  EXPECT_TRUE(alt(Qt::Key_U, status("Working")));
  EXPECT_EQ(Form1->btnPause->text(), "Pause");
  answers().Press<TResetWarning>("No");
  EXPECT_TRUE(alt(Qt::Key_R, [this] { return answers().AllAnswered(); }));
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  // The key of a button that is not live does nothing.
  ASSERT_FALSE(Form1->btnBreak->isEnabled());
  EXPECT_FALSE(alt(Qt::Key_B, [] { return !Form1->TimerWork->Enabled(); }));
}

// The prompts' buttons have access keys too; like any other key, one pressed within half a
// second of the prompt's showing is taken as meant for another program.
class PromptAccessKeyTest : public KeyboardTest,
                            public ::testing::WithParamInterface<PromptKeyCase> {};

TEST_P(PromptAccessKeyTest, AnAccessKeyAnswersOnceThePromptHasSettled) {
  Start({"1", "1", "3"});
  RunTheClock();
  const Qt::Key key = GetParam().key;
  Open(static_cast<Window>(GetParam().prompt), [this, key](QWidget* prompt) {
    QApplication::setActiveWindow(prompt);
    QTest::keyClick(prompt->focusWidget(), key, Qt::AltModifier);
    EXPECT_TRUE(prompt->isVisible()) << "an access key answered within half a second";
    now += 500ms;
    QTest::keyClick(prompt->focusWidget(), key, Qt::AltModifier);
  });
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(StatusWordOf(*Form1), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptAccessKeyTest,
    ::testing::Values(PromptKeyCase{"TakeABreakNow", kBreakPrompt, Qt::Key_T, "Taking a Break"},
                      PromptKeyCase{"WorkALittleLonger", kBreakPrompt, Qt::Key_W, "Working Longer"},
                      PromptKeyCase{"SkipBreak", kBreakPrompt, Qt::Key_S, "Working"},
                      PromptKeyCase{"WorkNow", kBackToWorkPrompt, Qt::Key_W, "Working"},
                      PromptKeyCase{"LongerBreak", kBackToWorkPrompt, Qt::Key_L, "Taking a Break"},
                      PromptKeyCase{"AllDoneOk", kAllDone, Qt::Key_O, "Ready"}),
    [](const auto& info) { return std::string(info.param.name); });

// Commands from the tray over the break prompt: the window that each opens stands above the
// prompt, as its child in the window manager's eyes, with the keyboard where the window
// puts it first.
struct OverPromptCase {
  const char* name;
  TMenuItem* TForm1::*item;
  void (*expectFocus)(QWidget* window);
  friend void PrintTo(const OverPromptCase& window, std::ostream* out) { *out << window.name; }
};

const OverPromptCase kOverPrompt[] = {
    {"ResetWarning", &TForm1::Reset1,
     [](QWidget* window) {
       auto* warning = qobject_cast<TResetWarning*>(window);
       ASSERT_NE(warning, nullptr);
       EXPECT_EQ(warning->focusWidget(), warning->btnNo);
     }},
    {"About", &TForm1::About1,
     [](QWidget* window) {
       auto* about = qobject_cast<TAboutBox*>(window);
       ASSERT_NE(about, nullptr);
       EXPECT_EQ(about->focusWidget(), about->OKButton);
     }},
    {"ExitBox", &TForm1::Exit1,
     [](QWidget* window) {
       auto* box = qobject_cast<QMessageBox*>(window);
       ASSERT_NE(box, nullptr);
       EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
       EXPECT_EQ(box->focusWidget(), box->button(QMessageBox::Yes));
     }},
};

class OverPromptTest : public KeyboardTest, public ::testing::WithParamInterface<OverPromptCase> {};

TEST_P(OverPromptTest, TheWindowStandsAboveThePromptWithTheKeyboard) {
  Start({"1", "1", "3"});
  bool looked = false;
  Open(kBreakPrompt, [this, &looked](QWidget* prompt) {
    answers().Then("look at the window over it", [prompt, &looked](QWidget* window) {
      EXPECT_EQ(window->windowHandle()->transientParent(), prompt->windowHandle());
      GetParam().expectFocus(window);
      looked = true;
      static_cast<QDialog*>(window)->done(QDialog::Rejected);
    });
    (Form1->*GetParam().item)->trigger();
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  EXPECT_TRUE(looked);
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
}

INSTANTIATE_TEST_SUITE_P(Windows, OverPromptTest, ::testing::ValuesIn(kOverPrompt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
