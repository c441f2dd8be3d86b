// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's controls where its layout puts them, and every text within its box: none
// runs into another or is cut off, in whatever face this desktop draws them. CTest runs these
// tests a second time with a font set that lacks Liberation Sans (see CMakeLists.txt).

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>

#include "About.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "Reset.h"
#include "Unit1.h"
#include "WorkMsg.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

namespace {

// How a control may differ from its place and size in the layout. Labels that size
// themselves to their text keep their place and grow on their open side only; word-wrapped
// ones keep their width.
enum class Fit { Exact, GrowsRight, KeepsRight, GrowsDown, AtPlace, KeepsWidth };

struct Placed {
  const char* control;
  QWidget* (*find)(QWidget* window);
  QRect place;
  Fit fit = Fit::Exact;
};

template <class Window, auto member>
QWidget* Control(QWidget* window) {
  return static_cast<Window*>(window)->*member;
}

struct WindowLayout {
  const char* name;
  // The window, made as the program makes it (the main window is the running one).
  std::function<QWidget*(std::vector<std::unique_ptr<QWidget>>& made)> make;
  std::vector<Placed> controls;
};

template <class Window>
QWidget* Made(std::vector<std::unique_ptr<QWidget>>& made) {
  made.push_back(std::make_unique<Window>(Form1));
  return made.back().get();
}

const std::vector<WindowLayout>& Layouts() {
  static const std::vector<WindowLayout> layouts = {
      {"main window",
       [](auto&) -> QWidget* { return Form1; },
       {
           {"Label3", Control<TForm1, &TForm1::Label3>, {150, 8, 78, 13}, Fit::KeepsRight},
           {"Label2", Control<TForm1, &TForm1::Label2>, {235, 8, 71, 13}, Fit::GrowsRight},
           {"Label1", Control<TForm1, &TForm1::Label1>, {310, 8, 42, 13}, Fit::GrowsRight},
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
           {"Label1",
            Control<TResetWarning, &TResetWarning::Label1>,
            {80, 16, 280, 32},
            Fit::GrowsDown},
           {"Label2",
            Control<TResetWarning, &TResetWarning::Label2>,
            {23, 56, 365, 32},
            Fit::GrowsDown},
           {"Label3",
            Control<TResetWarning, &TResetWarning::Label3>,
            {101, 104, 212, 16},
            Fit::GrowsDown},
           {"btnYes", Control<TResetWarning, &TResetWarning::btnYes>, {130, 136, 75, 25}},
           {"btnNo", Control<TResetWarning, &TResetWarning::btnNo>, {209, 136, 75, 25}},
       }},
      {"about window",
       Made<TAboutBox>,
       {
           {"Panel1", Control<TAboutBox, &TAboutBox::Panel1>, {8, 8, 497, 321}},
           {"ProgramIcon", Control<TAboutBox, &TAboutBox::ProgramIcon>, {16, 8, 32, 32}},
           {"ProductName",
            Control<TAboutBox, &TAboutBox::ProductName>,
            {56, 8, 0, 0},
            Fit::AtPlace},
           {"Version", Control<TAboutBox, &TAboutBox::Version>, {56, 24, 0, 0}, Fit::AtPlace},
           {"Notice", Control<TAboutBox, &TAboutBox::Notice>, {16, 48, 0, 0}, Fit::AtPlace},
           {"Label1", Control<TAboutBox, &TAboutBox::Label1>, {16, 64, 0, 0}, Fit::AtPlace},
           {"Comments",
            Control<TAboutBox, &TAboutBox::Comments>,
            {16, 88, 378, 0},
            Fit::KeepsWidth},
           {"Label2", Control<TAboutBox, &TAboutBox::Label2>, {16, 104, 0, 0}, Fit::AtPlace},
           {"Label3", Control<TAboutBox, &TAboutBox::Label3>, {16, 128, 467, 0}, Fit::KeepsWidth},
           {"Label4", Control<TAboutBox, &TAboutBox::Label4>, {16, 144, 0, 0}, Fit::AtPlace},
           {"Memo1", Control<TAboutBox, &TAboutBox::Memo1>, {16, 176, 465, 129}},
           {"OKButton", Control<TAboutBox, &TAboutBox::OKButton>, {207, 340, 75, 25}},
       }},
  };
  return layouts;
}

std::string Where(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + "; " + std::to_string(r.width()) +
         " x " + std::to_string(r.height());
}

// Whether the control stands as the layout allows; the text says where it stands otherwise.
bool StandsAsLaidOut(const QRect& at, const Placed& laid) {
  const QRect& place = laid.place;
  switch (laid.fit) {
    case Fit::Exact:
      return at == place;
    case Fit::GrowsRight:
      return at.topLeft() == place.topLeft() && at.height() == place.height() &&
             at.width() >= place.width();
    case Fit::KeepsRight:
      return at.topRight() == place.topRight() && at.height() == place.height() &&
             at.width() >= place.width();
    case Fit::GrowsDown:
      return at.topLeft() == place.topLeft() && at.width() == place.width() &&
             at.height() >= place.height();
    case Fit::AtPlace:
      return at.topLeft() == place.topLeft();
    case Fit::KeepsWidth:
      return at.topLeft() == place.topLeft() && at.width() == place.width();
  }
  return false;
}

// What a control's text needs beyond the room that it has, in pixels; 0 when it fits.
int TextOverflow(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    return std::max(
        0, button->fontMetrics().horizontalAdvance(button->text()) - ButtonCaptionRoom(button));
  }
  auto* label = qobject_cast<QLabel*>(control);
  if (label == nullptr || label->text().isEmpty()) {
    return 0;
  }
  if (label->wordWrap()) {
    return std::max(0, label->heightForWidth(label->width()) - label->height());
  }
  return std::max(
      0, label->fontMetrics().horizontalAdvance(label->text()) - label->contentsRect().width());
}

class LayoutTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    Start();
    // The run with another font set names the face that it expects, so that it cannot
    // pass in Liberation Sans unnoticed.
    if (const char* face = std::getenv("LAYOUT_TEST_FACE")) {
      ASSERT_EQ(QFontInfo(DialogFont(11)).family().toStdString(), face);
      ASSERT_EQ(QFontInfo(ArialFont(13, true)).family().toStdString(), face);
    }
  }

  void TearDown() override {
    made.clear();  // before the main window, which owns them too
    BehaviourTest::TearDown();
  }

  std::vector<std::unique_ptr<QWidget>> made;
};

TEST_F(LayoutTest, EveryControlStandsWhereItsLayoutPutsIt) {
  for (const WindowLayout& layout : Layouts()) {
    QWidget* window = layout.make(made);
    for (const Placed& laid : layout.controls) {
      const QRect at = laid.find(window)->geometry();
      EXPECT_TRUE(StandsAsLaidOut(at, laid)) << layout.name << ": " << laid.control << " stands at "
                                             << Where(at) << ", laid out at " << Where(laid.place);
    }
  }
  EXPECT_EQ(Form1->StatusBar1->height(), 19);
  EXPECT_EQ(Form1->StatusBar1->geometry().bottom(), Form1->rect().bottom())
      << "docked to the bottom edge";
}

TEST_F(LayoutTest, NoTextRunsIntoAnotherOrIsCutOff) {
  for (const WindowLayout& layout : Layouts()) {
    QWidget* window = layout.make(made);
    std::vector<std::pair<const char*, QWidget*>> controls;
    for (const Placed& laid : layout.controls) {
      QWidget* control = laid.find(window);
      EXPECT_EQ(TextOverflow(control), 0) << layout.name << ": the text of " << laid.control;
      controls.emplace_back(laid.control, control);
    }
    auto inWindow = [window](QWidget* control) {
      return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    for (size_t i = 0; i < controls.size(); ++i) {
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const auto& [name, control] = controls[i];
        const auto& [otherName, other] = controls[j];
        if (control->isAncestorOf(other) || other->isAncestorOf(control)) {
          continue;  // a panel and what it holds
        }
        EXPECT_FALSE(inWindow(control).intersects(inWindow(other)))
            << layout.name << ": " << name << " and " << otherName << " overlap";
      }
    }
  }
}

// At the first-run width the longest status line of an ordinary day is shown whole.
TEST_F(LayoutTest, TheStatusLineIsShownWholeAtTheFirstRunWidth) {
  ASSERT_EQ(Form1->width(), 433);
  for (const char* line :
       {"Work Session 10 of 12 - Total Work: 02:30:00 - Total Work to Date: 0000:02:30:00",
        "Work Session 12 of 12 - Total Work: 12:00:00 - Total Work to Date: 1234:23:59:59"}) {
    Form1->StatusBar1->SetPanelText(line);
    EXPECT_LE(Form1->StatusBar1->PanelTextWidth(), Form1->StatusBar1->PanelTextRoom()) << line;
  }
}

}  // namespace
