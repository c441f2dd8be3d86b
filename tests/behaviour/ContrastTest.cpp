// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window reads under a light and a dark colour scheme: each is rendered,
// and the colour of its text is measured against what is drawn behind it.

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <functional>
#include <memory>
#include <string>

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "FormState.h"
#include "HistoryWindow.h"
#include "Reset.h"
#include "widgets/ReadableColours.h"

namespace {

// A light scheme: Fusion's own. A dark one as users commonly set it up for Fusion, with dimmed
// grey for what is disabled and a mid blue for links, both of which read poorly on its greys.
QPalette LightScheme() {
  // The style object is made just to be asked for its palette. The palette is returned by value,
  // so it outlives the style that is freed here.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  return fusion->standardPalette();
}

QPalette DarkScheme() {
  QPalette dark;
  const QColor grey(53, 53, 53);
  dark.setColor(QPalette::Window, grey);
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  dark.setColor(QPalette::ToolTipBase, Qt::white);
  dark.setColor(QPalette::ToolTipText, grey);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, grey);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Link, QColor(42, 130, 218));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  // These calls must follow the ones above: a colour set without a group goes to the active,
  // inactive and disabled groups alike, and would overwrite the grey if it came later.
  for (const QPalette::ColorRole role :
       {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    dark.setColor(QPalette::Disabled, role, Qt::darkGray);
  }
  // A disabled box gets the window's grey of 53 instead of the 42 of an enabled one, so its dimmed
  // text is measured on that lighter ground.
  dark.setColor(QPalette::Disabled, QPalette::Base, grey);
  return dark;
}

// Where a widget draws its text, in its own coordinates, without the frame around it.
QRect TextArea(QWidget* widget) {
  // A button is measured around its centred caption alone. MeasureText takes the colour that
  // stands out most for ink, so a border inside the area could hide a caption that reads poorly.
  // The flag leaves the access-key mark out of the width, and the intersection keeps a caption too
  // wide for its button off the border.
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, button->rect())
        .intersected(button->rect().adjusted(3, 3, -3, -3));
  }
  if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) {
    // The viewport lies inside the frame and beside any scroll bars, and its geometry is already
    // in the editor's coordinates.
    return editor->viewport()->geometry().adjusted(2, 2, -2, -2);
  }
  if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QLabel*>(widget) == nullptr) {
    return widget->rect().adjusted(3, 3, -3, -3);  // a box's or a panel's frame
  }
  return widget->rect();
}

// Every widget of the window that shows a text, with that text for messages.
std::vector<std::pair<QWidget*, QString>> TextsOf(QWidget* window) {
  std::vector<std::pair<QWidget*, QString>> texts;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Visibility is asked relative to the window, so children hidden on purpose are left out
    // whether or not the window itself is on the screen.
    if (!widget->isVisibleTo(window)) {
      continue;
    }
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      text = button->text();
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      text = box->text();
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) {
      text = editor->toPlainText();
    } else if (qobject_cast<QStatusBar*>(widget->parentWidget()) != nullptr &&
               qstrcmp(widget->metaObject()->className(), "QFrame") == 0) {
      // A plain frame in the status bar has no text property to read, so its text comes from its
      // accessible name.
      text = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // A blank text has no ink: its area would measure as one colour, with a contrast of 1, and
    // fail for no reason.
    if (!text.trimmed().isEmpty()) {
      texts.emplace_back(widget, text);
    }
  }
  return texts;
}

// The contrast starts at 1, the ratio of a colour to itself. An area of a single colour keeps that
// value and an unset ink, so a text that cannot be told from its ground fails.
struct Measure {
  double contrast = 1;
  QColor ink;
  QColor ground;
};

// What is behind the text is the colour that most of its area shows; its ink, the colour that
// stands out most from that (the core of a letter, where smoothing has not blended it in).
Measure MeasureText(const QImage& picture, QRect area) {
  QHash<QRgb, int> counts;
  // QRect's bottom and right are its last pixels, hence the inclusive bounds. An empty area has
  // them before its top and left, so nothing is counted and the contrast stays 1.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[picture.pixel(x, y)];
    }
  }
  Measure measure;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      measure.ground = QColor(it.key());
    }
  }
  // This needs a second pass, because the ground is not settled until all the counts are compared.
  // With white letters on a grey of 53, smoothed edges give shades between 53 and 255, and the 255
  // of the core wins.
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double contrast = ContrastRatio(QColor(it.key()), measure.ground);
    if (contrast > measure.contrast) {
      measure.contrast = contrast;
      measure.ink = QColor(it.key());
    }
  }
  return measure;
}

void ExpectEveryTextReadable(QWidget* window, const char* scheme) {
  // One fixed format without transparency makes equal colours equal keys when MeasureText counts
  // them.
  const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Widget positions are used as pixel positions below, which holds only while one pixel of the
  // picture stands for one unit of the window; a scaled screen would break that.
  ASSERT_EQ(picture.size(), window->size());
  const auto texts = TextsOf(window);
  // Without a text the loop would check nothing and the test would pass.
  ASSERT_FALSE(texts.empty());
  for (const auto& [widget, text] : texts) {
    const QRect area = TextArea(widget).translated(widget->mapTo(window, QPoint(0, 0)));
    // Clipping keeps the pixel reads inside the picture when a widget reaches past the window's
    // edge.
    const Measure measure = MeasureText(picture, area.intersected(picture.rect()));
    EXPECT_GE(measure.contrast, kReadableContrast)
        << scheme << ": \"" << text.left(40).toStdString() << "\""
        << (widget->isEnabled() ? "" : " (disabled)") << " in " << measure.ink.name().toStdString()
        << " on " << measure.ground.name().toStdString();
  }
}

// A case is a name, which becomes part of the test's name, and a plain function pointer, so the
// lambdas in the table must not capture anything.
struct WindowCase {
  const char* name;
  // Brings the window up; `look` is called with it.
  void (*open)(BehaviourTest& test, ModalAnswers& answers,
               const std::function<void(QWidget*)>& look);
};

// Sixty ticks are the one-minute period that the test starts with. The last one opens the prompt
// and returns after it has been answered; the loop ends early if the timer is off.
void EndWork() {
  for (int i = 0; i < 60 && Form1->TimerWork->Enabled(); ++i) {
    Form1->TimerWork->DeliverTick();
  }
}

// The state is a template parameter because the table takes plain function pointers: each value
// gives a function of its own.
template <int Tab>
void MainWindow(BehaviourTest&, ModalAnswers&, const std::function<void(QWidget*)>& look) {
  if (Tab == 1) {
    Form1->btnWork->click();  // the boxes are locked while work is counted
    Form1->TimerWork->DeliverTick();
  }
  Form1->show();
  look(Form1);
}

void ModalFrom(ModalAnswers& answers, const std::function<void(QWidget*)>& look,
               const std::function<void()>& open) {
  // The answer is queued before `open` runs, since `open` does not return until the modal window
  // has closed. Closing it after the look is what lets the test go on.
  answers.Then("measure", [look](QWidget* window) {
    look(window);
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
  });
  open();
}

const WindowCase kWindows[] = {
    {"MainWindowReady", MainWindow<0>},
    {"MainWindowWorking", MainWindow<1>},
    {"BreakPrompt",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       ModalFrom(answers, look, [] {
         Form1->btnWork->click();
         EndWork();
       });
     }},
    {"BackToWorkPrompt",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       // Answers are used in the order they are queued: this one takes the break, and the
       // measuring one that ModalFrom adds is left for the prompt at the break's end.
       answers.Press<TBreakTime>("Take a break now");
       ModalFrom(answers, look, [] {
         Form1->btnWork->click();
         EndWork();
         for (int i = 0; i < 60 && Form1->TimerBreak->Enabled(); ++i) {
           Form1->TimerBreak->DeliverTick();
         }
       });
     }},
    {"AllDone",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       ModalFrom(answers, look, [] {
         // With one repeat applied, the first work period is also the last, so its end opens the
         // closing window instead of a break prompt.
         Form1->Edit3->SetText("1");
         Form1->btnApply->click();
         Form1->btnWork->click();
         EndWork();
       });
     }},
    {"ResetWarning",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       ModalFrom(answers, look, [] { Form1->Reset1->trigger(); });
     }},
    {"ExitBox",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       ModalFrom(answers, look, [] { Form1->Exit1->trigger(); });
     }},
    {"About",
     [](BehaviourTest&, ModalAnswers& answers, const std::function<void(QWidget*)>& look) {
       ModalFrom(answers, look, [] { Form1->About1->trigger(); });
     }},
    {"History",
     [](BehaviourTest&, ModalAnswers&, const std::function<void(QWidget*)>& look) {
       Form1->btnWork->click();  // a day with work in its chart and its table
       Form1->TimerWork->DeliverTick();
       Form1->History1->trigger();
       auto* history = Form1->findChild<THistoryWindow*>();
       // A failure here leaves the lambda before `look` is called, so the test's `looked` check
       // fails as well.
       ASSERT_NE(history, nullptr);
       look(history);
       history->close();
     }},
};

// The table is filled during static initialisation, too early to create a style, so it holds
// functions that SetUp calls once the application exists.
struct SchemeCase {
  const char* name;
  QPalette (*palette)();
};

const SchemeCase kSchemes[] = {{"Light", LightScheme}, {"Dark", DarkScheme}};

// Each scheme is combined with each window: 2 schemes and 9 windows give 18 tests.
class ContrastTest : public BehaviourTest,
                     public ::testing::WithParamInterface<std::tuple<SchemeCase, WindowCase>> {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    previousStyle_ = QApplication::style()->name();
    previousPalette_ = QApplication::palette();
    // The style goes first, as changing it can bring in a palette of its own; the scheme's palette
    // has to be the one that stays.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(std::get<0>(GetParam()).palette());
  }
  void TearDown() override {
    BehaviourTest::TearDown();
    // Style and palette belong to the whole process, so later tests would run under this scheme if
    // they were not put back.
    QApplication::setStyle(previousStyle_);
    QApplication::setPalette(previousPalette_);
  }

 private:
  QString previousStyle_;
  QPalette previousPalette_;
};

TEST_P(ContrastTest, EveryTextReadsOnWhatIsBehindIt) {
  const auto& [scheme, window] = GetParam();
  // One minute of work, one of break and three sessions: the 60-tick loops of the cases rely on
  // these numbers.
  Start({"1", "1", "3"});
  // The checks run inside a callback. If the window never opened they would be skipped silently,
  // and this flag turns that into a failure.
  bool looked = false;
  window.open(*this, answers(), [&](QWidget* shown) {
    ExpectEveryTextReadable(shown, scheme.name);
    looked = true;
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ContrastTest,
                         ::testing::Combine(::testing::ValuesIn(kSchemes),
                                            ::testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                           // Gives names such as LightBreakPrompt. They must be unique and hold
                           // just letters, digits and underscores, so the table names must too.
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
