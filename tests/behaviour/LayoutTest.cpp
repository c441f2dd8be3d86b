// SPDX-License-Identifier: GPL-3.0-or-later
// Every window laid out in every language, at the desktop's font and at 1.5 times its size: no
// text is cut, nothing overlaps, every control stands inside its window, and the controls keep
// the design's order (mirrored from right to left). In English at the design's font every
// control stands within a few pixels of its place in the design. CTest runs these tests a
// second time with a font set that lacks Liberation Sans (see CMakeLists.txt).

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

#include "About.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "HistoryWindow.h"
#include "Languages.h"
#include "Reset.h"
#include "SessionTexts.h"
#include "Unit1.h"
#include "WorkMsg.h"
#include "widgets/TextFit.h"

namespace {

// A control and its place in the design: client coordinates of its window. Texts that size
// themselves have no size in the design, only a place.
struct Designed {
  const char* control;
  QWidget* (*find)(QWidget* window);
  QRect place;
  bool sized = true;
};

template <class Window, auto member>
QWidget* Control(QWidget* window) {
  return static_cast<Window*>(window)->*member;
}

struct WindowDesign {
  const char* name;
  // The window, made as the program makes it (the main window is the running one).
  std::function<QWidget*(std::vector<std::unique_ptr<QWidget>>& made)> make;
  std::vector<Designed> controls;
};

template <class Window>
QWidget* Made(std::vector<std::unique_ptr<QWidget>>& made) {
  made.push_back(std::make_unique<Window>(Form1));
  return made.back().get();
}

const std::vector<WindowDesign>& Designs() {
  static const std::vector<WindowDesign> designs = {
      {"main window",
       [](auto&) -> QWidget* { return Form1; },
       {
           {"Label3", Control<TForm1, &TForm1::Label3>, {150, 8, 78, 13}, false},
           {"Label2", Control<TForm1, &TForm1::Label2>, {235, 8, 71, 13}, false},
           {"Label1", Control<TForm1, &TForm1::Label1>, {310, 8, 42, 13}, false},
           {"Edit1", Control<TForm1, &TForm1::Edit1>, {171, 29, 35, 21}},
           {"Edit2", Control<TForm1, &TForm1::Edit2>, {243, 29, 35, 21}},
           {"Edit3", Control<TForm1, &TForm1::Edit3>, {315, 29, 35, 21}},
           {"btnWork", Control<TForm1, &TForm1::btnWork>, {5, 5, 89, 25}},
           {"btnBreak", Control<TForm1, &TForm1::btnBreak>, {5, 32, 89, 25}},
           {"btnPause", Control<TForm1, &TForm1::btnPause>, {5, 59, 89, 25}},
           {"btnApply", Control<TForm1, &TForm1::btnApply>, {5, 86, 89, 25}},
           {"btnReset", Control<TForm1, &TForm1::btnReset>, {5, 113, 89, 25}},
           {"Label4", Control<TForm1, &TForm1::Label4>, {107, 63, 310, 33}},
           {"Label5", Control<TForm1, &TForm1::Label5>, {107, 100, 310, 33}},
       }},
      {"break prompt",
       Made<TBreakTime>,
       {
           {"Label1", Control<TBreakTime, &TBreakTime::Label1>, {144, 16, 98, 16}},
           {"Image1", Control<TBreakTime, &TBreakTime::Image1>, {104, 8, 32, 32}},
           {"Button1", Control<TBreakTime, &TBreakTime::Button1>, {5, 65, 113, 25}},
           {"Button2", Control<TBreakTime, &TBreakTime::Button2>, {128, 65, 113, 25}},
           {"Button3", Control<TBreakTime, &TBreakTime::Button3>, {248, 65, 113, 25}},
       }},
      {"back-to-work prompt",
       Made<TWorkTime>,
       {
           {"Label1", Control<TWorkTime, &TWorkTime::Label1>, {96, 16, 97, 16}},
           {"Image1", Control<TWorkTime, &TWorkTime::Image1>, {56, 8, 32, 32}},
           {"Button3", Control<TWorkTime, &TWorkTime::Button3>, {5, 56, 75, 25}},
           {"Button2", Control<TWorkTime, &TWorkTime::Button2>, {88, 56, 83, 25}},
           {"Button1", Control<TWorkTime, &TWorkTime::Button1>, {176, 56, 75, 25}},
       }},
      {"all-done window",
       Made<TAllDone>,
       {
           {"Label1", Control<TAllDone, &TAllDone::Label1>, {72, 16, 64, 16}},
           {"Image1", Control<TAllDone, &TAllDone::Image1>, {24, 8, 32, 32}},
           {"Button1", Control<TAllDone, &TAllDone::Button1>, {64, 48, 75, 25}},
       }},
      {"reset warning",
       Made<TResetWarning>,
       {
           {"Image1", Control<TResetWarning, &TResetWarning::Image1>, {24, 16, 32, 32}},
           {"Label1", Control<TResetWarning, &TResetWarning::Label1>, {80, 16, 280, 32}},
           {"Label2", Control<TResetWarning, &TResetWarning::Label2>, {23, 56, 365, 32}},
           {"Label3", Control<TResetWarning, &TResetWarning::Label3>, {101, 104, 212, 16}},
           {"btnYes", Control<TResetWarning, &TResetWarning::btnYes>, {130, 136, 75, 25}},
           {"btnNo", Control<TResetWarning, &TResetWarning::btnNo>, {209, 136, 75, 25}},
       }},
      {"about window",
       Made<TAboutBox>,
       {
           {"Panel1", Control<TAboutBox, &TAboutBox::Panel1>, {8, 8, 497, 321}},
           {"ProgramIcon", Control<TAboutBox, &TAboutBox::ProgramIcon>, {24, 16, 32, 32}},
           {"ProductName", Control<TAboutBox, &TAboutBox::ProductName>, {64, 16, 0, 0}, false},
           {"Version", Control<TAboutBox, &TAboutBox::Version>, {64, 32, 0, 0}, false},
           {"Notice", Control<TAboutBox, &TAboutBox::Notice>, {24, 56, 0, 0}, false},
           {"Label1", Control<TAboutBox, &TAboutBox::Label1>, {24, 72, 0, 0}, false},
           {"Comments", Control<TAboutBox, &TAboutBox::Comments>, {24, 96, 378, 0}, false},
           {"Label2", Control<TAboutBox, &TAboutBox::Label2>, {24, 112, 0, 0}, false},
           {"Label3", Control<TAboutBox, &TAboutBox::Label3>, {24, 136, 467, 0}, false},
           {"Label4", Control<TAboutBox, &TAboutBox::Label4>, {24, 152, 0, 0}, false},
           {"Memo1", Control<TAboutBox, &TAboutBox::Memo1>, {24, 184, 465, 129}},
           {"OKButton", Control<TAboutBox, &TAboutBox::OKButton>, {207, 340, 75, 25}},
       }},
  };
  return designs;
}

// How far a control may stand from its place in the design, in English at the design's font.
constexpr int kFewPixels = 4;

std::string Where(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + "; " + std::to_string(r.width()) +
         " x " + std::to_string(r.height());
}

// The main window's places are in its client area, between the status bar and the title.
QWidget* Client(QWidget* window) {
  return window == Form1 ? Form1->centralWidget() : window;
}

QRect InWindow(const QWidget* control, QWidget* window) {
  return QRect(control->mapTo(Client(window), QPoint(0, 0)), control->size());
}

// What a control's text needs beyond the room that it has, in pixels; 0 when it fits.
int TextOverflow(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    const QFontMetrics metrics = button->fontMetrics();
    return std::max({0, metrics.horizontalAdvance(button->text()) - ButtonCaptionRoom(button),
                     metrics.height() - button->contentsRect().height()});
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const QFontMetrics metrics = edit->fontMetrics();
    return std::max({0, metrics.horizontalAdvance(QStringLiteral("9999")) - edit->width() + 6,
                     metrics.height() - edit->height() + 2});
  }
  auto* label = qobject_cast<QLabel*>(control);
  if (label == nullptr || label->text().isEmpty()) {
    return 0;
  }
  const QRect room = label->contentsRect();
  if (label->wordWrap()) {
    return std::max(0, label->heightForWidth(label->width()) - label->height());
  }
  const QFontMetrics metrics = label->fontMetrics();
  return std::max({0, metrics.horizontalAdvance(label->text()) - room.width(),
                   metrics.height() - room.height()});
}

// The controls that hold text or pictures, not the panels that hold them.
std::vector<QWidget*> LeafControls(QWidget* window) {
  std::vector<QWidget*> leaves;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLabel*>(widget) != nullptr ||
                         qobject_cast<QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<QLineEdit*>(widget) != nullptr ||
                         qobject_cast<QPlainTextEdit*>(widget) != nullptr;
    if (control && widget->isVisibleTo(window)) {
      leaves.push_back(widget);
    }
  }
  return leaves;
}

enum class Size { Design, Larger };

using Case = std::tuple<const char*, Size>;

class LayoutTest : public BehaviourTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    previousFont_ = QApplication::font();
    const auto [language, size] = GetParam();
    // The design's font: Liberation Sans has Arial's widths, at the classic dialog size.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size == Size::Design ? 8.25 : 8.25 * 1.5);
    QApplication::setFont(font);
    language_.emplace(language);
    Start();
    // The run with another font set names the face that it expects, so that it cannot
    // pass in Liberation Sans unnoticed.
    if (const char* face = std::getenv("LAYOUT_TEST_FACE")) {
      ASSERT_EQ(QFontInfo(Form1->btnWork->font()).family().toStdString(), face);
    }
    Form1->show();
  }

  void TearDown() override {
    made.clear();  // before the main window, which owns them too
    BehaviourTest::TearDown();
    language_.reset();
    QApplication::setFont(previousFont_);
  }

  // The English case at the design's font, where the design's places hold.
  static bool AtTheDesign() {
    const auto [language, size] = GetParam();
    return std::string(language) == "en" && size == Size::Design &&
           std::getenv("LAYOUT_TEST_FACE") == nullptr;
  }

  // Shows a window as the program does, so that its layout has placed everything.
  static QWidget* Shown(QWidget* window) {
    window->show();
    QApplication::processEvents();
    return window;
  }

  std::vector<std::unique_ptr<QWidget>> made;

 private:
  QFont previousFont_;
  std::optional<InLanguage> language_;
};

// What a screen reader says of a control: its name, or the text that names it.
QString AccessibleText(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : control->accessibleName();
}

void ExpectEverythingFits(const std::string& windowName, QWidget* window) {
  const std::vector<QWidget*> controls = LeafControls(window);
  ASSERT_GE(controls.size(), 3u) << windowName;
  for (QWidget* control : controls) {
    const std::string name = windowName + ": " + control->metaObject()->className() + " \"" +
                             AccessibleText(control).toStdString() + "\"";
    EXPECT_EQ(TextOverflow(control), 0) << name << " cuts its text";
    EXPECT_TRUE(window->rect().contains(InWindow(control, window)))
        << name << " at " << Where(InWindow(control, window)) << " outside "
        << Where(window->rect());
    for (QWidget* other : controls) {
      if (other != control && !control->isAncestorOf(other) && !other->isAncestorOf(control)) {
        EXPECT_FALSE(InWindow(control, window).intersects(InWindow(other, window)))
            << name << " overlaps " << other->metaObject()->className() << " \""
            << AccessibleText(other).toStdString() << "\"";
      }
    }
  }
}

TEST_P(LayoutTest, NoTextIsCutNothingOverlapsAndEverythingIsInsideItsWindow) {
  for (const WindowDesign& design : Designs()) {
    ExpectEverythingFits(design.name, Shown(design.make(made)));
  }
  // The History window has no classic design to stand at, but it fits as the others do.
  Form1->History1Click();
  auto* history = Form1->findChild<THistoryWindow*>();
  ASSERT_NE(history, nullptr);
  ExpectEverythingFits("History", Shown(history));
  history->close();
}

// Each status word and each clock text is shown whole, and so is the status line of an
// ordinary long day.
TEST_P(LayoutTest, EveryTextOfTheMainWindowFits) {
  Shown(Form1);
  for (int word = 0; word < kStatusWords; ++word) {
    Form1->Label4->setText(SessionTexts::StatusWordText(static_cast<StatusWord>(word)));
    EXPECT_EQ(TextOverflow(Form1->Label4), 0) << Form1->Label4->text().toStdString();
  }
  for (const ClockReading& clock :
       {ClockReading{}, ClockReading{{99, 59, 59}, true}, ClockReading{{100, 0, 0}, true}}) {
    Form1->Label5->setText(SessionTexts::ClockText(clock));
    EXPECT_EQ(TextOverflow(Form1->Label5), 0) << Form1->Label5->text().toStdString();
  }
  Form1->StatusBar1->SetPanelText(
      SessionTexts::StatusLine(StatusLineFigures{10, 12, {12, 0, 0}, {123, 23, 59, 59}})
          .toStdString());
  EXPECT_LE(Form1->StatusBar1->PanelTextWidth(), Form1->StatusBar1->PanelTextRoom());
  EXPECT_EQ(Form1->StatusBar1->geometry().bottom(), Form1->rect().bottom())
      << "docked to the bottom edge";
}

// The design's order of the controls: of two controls in a row of the design, the one that
// stands before the other (to its left) stands so in every language, mirrored from right to
// left; of two in a column, the upper one stays above.
TEST_P(LayoutTest, TheControlsKeepTheDesignsOrder) {
  const bool mirrored = QApplication::isRightToLeft();
  EXPECT_EQ(mirrored, std::string(std::get<0>(GetParam())) == "ar");
  auto overlap = [](int start, int length, int otherStart, int otherLength) {
    return start < otherStart + std::max(otherLength, 1) &&
           otherStart < start + std::max(length, 1);
  };
  for (const WindowDesign& design : Designs()) {
    QWidget* window = Shown(design.make(made));
    for (const Designed& first : design.controls) {
      for (const Designed& second : design.controls) {
        const QRect a = first.place;
        const QRect b = second.place;
        const QRect at = InWindow(first.find(window), window);
        const QRect bt = InWindow(second.find(window), window);
        const std::string pair = design.name + std::string(": ") + first.control + " and " +
                                 second.control + ": " + Where(at) + ", " + Where(bt);
        const bool sameRow = overlap(a.top(), a.height(), b.top(), b.height());
        const bool sameColumn = overlap(a.left(), a.width(), b.left(), b.width());
        if (sameRow && first.sized && second.sized && a.left() + a.width() <= b.left()) {
          EXPECT_TRUE(mirrored ? at.left() > bt.right() : at.right() < bt.left()) << pair;
        }
        if (sameColumn && a.height() > 0 && a.top() + a.height() <= b.top()) {
          EXPECT_LT(at.bottom(), bt.top()) << pair;
        }
      }
    }
  }
}

TEST_P(LayoutTest, EachWindowsAccessKeysDiffer) {
  for (const WindowDesign& design : Designs()) {
    QWidget* window = Shown(design.make(made));
    std::map<QString, std::string> keys;
    auto add = [&](const QKeySequence& key, const std::string& button) {
      if (key.isEmpty()) {
        return;
      }
      const auto [taken, added] = keys.emplace(key.toString(), button);
      EXPECT_TRUE(added) << design.name << ": " << button << " and " << taken->second
                         << " share the access key " << key.toString().toStdString();
    };
    for (auto* button : window->findChildren<TButton*>()) {
      add(button->shortcut(), button->text().toStdString());
    }
    if (window == Form1) {
      add(QKeySequence::mnemonic(SessionTexts::PauseCaption(true, true)), "Resume");
    }
  }
}

// A text that wraps takes the lines that it needs. Where the face here is wider than the one
// the design was drawn for and a text needs a line more than the design gives it, what stands
// below it moves down by that line, and what holds it grows by it.
std::vector<QRect> PlacesAfterWrapping(const WindowDesign& design, QWidget* window) {
  std::vector<QRect> places;
  for (const Designed& control : design.controls) {
    places.push_back(control.place);
  }
  for (const Designed& wrapping : design.controls) {
    auto* label = qobject_cast<QLabel*>(wrapping.find(window));
    if (label == nullptr || !label->wordWrap()) {
      continue;
    }
    const int lines = label->heightForWidth(label->width());
    const int oneLine = label->heightForWidth(QWIDGETSIZE_MAX);
    const int extra = std::max(0, lines - std::max(oneLine, wrapping.place.height()));
    const QRect below = wrapping.place.adjusted(0, 0, 0, std::max(wrapping.place.height(), 1));
    for (size_t i = 0; i < design.controls.size(); ++i) {
      QRect& place = places[i];
      if (&design.controls[i] == &wrapping) {
        continue;
      }
      if (place.top() > below.bottom()) {
        place.translate(0, extra);
      } else if (design.controls[i].sized && place.contains(wrapping.place.topLeft())) {
        place.setHeight(place.height() + extra);
      }
    }
  }
  return places;
}

TEST_P(LayoutTest, InEnglishAtTheDesignsFontEveryControlStandsAtItsPlace) {
  if (!AtTheDesign()) {
    return;
  }
  for (const WindowDesign& design : Designs()) {
    QWidget* window = Shown(design.make(made));
    const std::vector<QRect> places = PlacesAfterWrapping(design, window);
    for (size_t i = 0; i < design.controls.size(); ++i) {
      const Designed& control = design.controls[i];
      const QRect at = InWindow(control.find(window), window);
      const QRect& place = places[i];
      const bool near = std::abs(at.left() - place.left()) <= kFewPixels &&
                        std::abs(at.top() - place.top()) <= kFewPixels &&
                        (!control.sized || (std::abs(at.width() - place.width()) <= kFewPixels &&
                                            std::abs(at.height() - place.height()) <= kFewPixels));
      EXPECT_TRUE(near) << design.name << ": " << control.control << " stands at " << Where(at)
                        << ", the design puts it at " << Where(place);
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(std::get<0>(info.param)) +
         (std::get<1>(info.param) == Size::Design ? "" : "_larger");
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest,
                         ::testing::Combine(::testing::ValuesIn(TestedLanguages()),
                                            ::testing::Values(Size::Design, Size::Larger)),
                         CaseName);

}  // namespace
