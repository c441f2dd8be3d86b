// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: the status line as shown and each change of it, the boxes'
// names and their captions, and the modal windows with what they ask about.

#include <QAccessible>
#include <QMessageBox>
#include <string>
#include <utility>
#include <vector>

#include "About.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"
#include "Reset.h"
#include "WorkMsg.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::string NameOf(QAccessibleInterface* object) {
  return object->text(QAccessible::Name).toStdString();
}

// The status bar's part that carries the line.
QAccessibleInterface* StatusLineOf(const TForm1& form) {
  QAccessibleInterface* bar = Accessible(form.StatusBar1);
  for (int i = 0; i < bar->childCount(); ++i) {
    if (bar->child(i)->role() == QAccessible::StaticText) {
      return bar->child(i);
    }
  }
  return nullptr;
}

using AccessibilityTest = BehaviourTest;

// Each new line is also told to a screen reader that listens; Qt tells only while one does,
// which a test without one cannot arrange: the end-to-end test "accessibility" hears it.
TEST_F(AccessibilityTest, TheStatusLineIsReadAsShown) {
  Start({"3", "2", "3"});
  QAccessibleInterface* line = StatusLineOf(*Form1);
  ASSERT_NE(line, nullptr) << "the status bar has no readable line";
  EXPECT_EQ(NameOf(line), "");

  Form1->btnWork->click();
  Tick(Form1->TimerWork);
  EXPECT_EQ(NameOf(line),
            "Work Session 1 of 3 - Total Work: 00:00:01 - Total Work to Date: 0000:00:00:01");
  Tick(Form1->TimerWork);
  EXPECT_EQ(NameOf(line),
            "Work Session 1 of 3 - Total Work: 00:00:02 - Total Work to Date: 0000:00:00:02");
}

struct BoxCase {
  TEdit* TForm1::*box;
  const char* name;
  TLabel* TForm1::*caption;
};

TEST_F(AccessibilityTest, EachBoxIsNamedForWhatItHoldsAndLabelledByItsCaption) {
  Start();
  const BoxCase boxes[] = {{&TForm1::Edit1, "Work minutes", &TForm1::Label3},
                           {&TForm1::Edit2, "Break minutes", &TForm1::Label2},
                           {&TForm1::Edit3, "Repeats", &TForm1::Label1}};
  for (const BoxCase& box : boxes) {
    QAccessibleInterface* edit = Accessible(Form1->*box.box);
    EXPECT_EQ(NameOf(edit), box.name);
    EXPECT_EQ(edit->text(QAccessible::Description), (Form1->*box.box)->toolTip());
    const auto labels = edit->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << box.name;
    EXPECT_EQ(labels.front().first, Accessible(Form1->*box.caption)) << box.name;
  }
}

// Each modal window, as a screen reader meets it: its role, its name (the caption), that it
// is modal, and what it asks about.
struct ModalCase {
  const char* name;
  // Opens the window; `look` answers it.
  void (*open)(ModalAnswers& answers, ModalAnswers::Action look);
  QAccessible::Role role;
  const char* caption;
  const char* asks;
  friend void PrintTo(const ModalCase& window, std::ostream* out) { *out << window.name; }
};

void EndPeriod(TTimer* timer) {
  for (int i = 0; i < 60 && timer->Enabled(); ++i) {
    timer->DeliverTick();
  }
}

void OpenBreakPrompt(ModalAnswers& answers, ModalAnswers::Action look) {
  answers.Then("look", std::move(look));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
}

void OpenBackToWorkPrompt(ModalAnswers& answers, ModalAnswers::Action look) {
  answers.Press<TBreakTime>("Take a break now");
  answers.Then("look", std::move(look));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
  EndPeriod(Form1->TimerBreak);
}

void OpenAllDone(ModalAnswers& answers, ModalAnswers::Action look) {
  Form1->Edit3->SetText("1");
  Form1->btnApply->click();
  OpenBreakPrompt(answers, std::move(look));
}

template <TMenuItem* TForm1::*item>
void Choose(ModalAnswers& answers, ModalAnswers::Action look) {
  answers.Then("look", std::move(look));
  (Form1->*item)->trigger();
}

const ModalCase kModalWindows[] = {
    {"BreakPrompt", OpenBreakPrompt, QAccessible::Dialog, "Pacequill", "Take a break."},
    {"BackToWorkPrompt", OpenBackToWorkPrompt, QAccessible::Dialog, "Pacequill", "Back to Work!"},
    {"AllDone", OpenAllDone, QAccessible::Dialog, "Congratulations!", "All Done!"},
    {"ResetWarning", Choose<&TForm1::Reset1>, QAccessible::Dialog, "Warning!",
     "You are about to stop all timers and lose all information about this work session. "
     "This will also reset your options back to 10 work minutes, 2 break minutes, and 5 "
     "repeats. Are you sure you want to do this?"},
    {"ExitBox", Choose<&TForm1::Exit1>, QAccessible::AlertMessage, "Confirm",
     "Are you sure you want to exit?"},
    {"About", Choose<&TForm1::About1>, QAccessible::Dialog, "About Pacequill", ""},
};

class ModalAccessibilityTest : public BehaviourTest,
                               public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalAccessibilityTest, TheWindowSaysThatItIsModalAndWhatItAsks) {
  Start({"1", "1", "3"});
  bool looked = false;
  GetParam().open(answers(), [&looked](QWidget* window) {
    QAccessibleInterface* read = Accessible(window);
    EXPECT_EQ(read->role(), GetParam().role);
    EXPECT_EQ(NameOf(read), GetParam().caption);
    EXPECT_TRUE(read->state().modal);
    EXPECT_EQ(read->text(QAccessible::Description).toStdString(), GetParam().asks);
    looked = true;
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
  });
  EXPECT_TRUE(looked);
  EXPECT_TRUE(answers().AllAnswered());
}

// Everything that a screen reader can reach in the window, each with its path for a message.
void CollectReachable(QAccessibleInterface* object, const std::string& path,
                      std::vector<std::pair<QAccessibleInterface*, std::string>>& found) {
  if (object == nullptr || object->state().invisible) {
    return;
  }
  found.emplace_back(object, path);
  for (int i = 0; i < object->childCount(); ++i) {
    QAccessibleInterface* child = object->child(i);
    CollectReachable(child, path + "/" + (child != nullptr ? std::to_string(child->role()) : "?"),
                     found);
  }
}

// A screen reader announces each object by its name; one without a name is read as its role
// alone ("push button", "panel"), which tells its user nothing. Only the panes that merely
// hold others may go without, and a text that is empty says nothing either way.
void ExpectEveryObjectNamed(QWidget* window) {
  std::vector<std::pair<QAccessibleInterface*, std::string>> found;
  CollectReachable(Accessible(window), "window", found);
  ASSERT_GT(found.size(), 1u);
  for (const auto& [object, path] : found) {
    const QAccessible::Role role = object->role();
    const bool holder = role == QAccessible::Client || role == QAccessible::Pane ||
                        role == QAccessible::Grouping || role == QAccessible::Window ||
                        role == QAccessible::Dialog || role == QAccessible::AlertMessage ||
                        role == QAccessible::StatusBar;
    const bool emptyText = role == QAccessible::StaticText &&
                           object->text(QAccessible::Name).isEmpty() &&
                           object->text(QAccessible::Value).isEmpty();
    const std::string className =
        object->object() != nullptr ? object->object()->metaObject()->className() : "";
    if (!holder && !emptyText) {
      EXPECT_FALSE(object->text(QAccessible::Name).isEmpty())
          << path << " (" << className << ") has no name";
    }
  }
}

TEST_P(ModalAccessibilityTest, EveryObjectInTheWindowHasAName) {
  Start({"1", "1", "3"});
  bool looked = false;
  GetParam().open(answers(), [&looked](QWidget* window) {
    ExpectEveryObjectNamed(window);
    looked = true;
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
  });
  EXPECT_TRUE(looked);
}

TEST_F(AccessibilityTest, EveryObjectInTheMainWindowHasAName) {
  Start();
  ExpectEveryObjectNamed(Form1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalAccessibilityTest, ::testing::ValuesIn(kModalWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
