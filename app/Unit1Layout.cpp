// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, at their places in pixels from the top left of the client
// area, with their captions, hints and tab order.

#include <QIcon>
#include <algorithm>

#include "ProgramIcon.h"
#include "SessionState.h"
#include "SessionTexts.h"
#include "Unit1.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

namespace {

// The client area's width at the window's smallest, and the right edge of the buttons.
constexpr int kClientWidth = FirstRunWidth;
constexpr int kButtonsRight = 94;

// The captions above the boxes size themselves to their text, as the font here may be wider
// than the one the layout was drawn with: each grows on its open side (leftwards, keeping its
// right edge, when right-aligned) up to `limit`, the nearest edge of what lies that way, and
// is condensed beyond that.
TLabel* MakeCaptionLabel(const QString& caption, QRect place, int limit, QWidget* client,
                         Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = new TLabel(caption, client);
  label->setAlignment(alignment | Qt::AlignVCenter);
  const bool rightAligned = (alignment & Qt::AlignRight) != 0;
  const int room = rightAligned ? place.right() - limit : limit - place.left();
  FitTextToWidth(label, caption, room);
  const int width =
      std::clamp(label->fontMetrics().horizontalAdvance(caption) + 1, place.width(), room);
  if (rightAligned) {
    place.setLeft(place.right() + 1 - width);
  } else {
    place.setWidth(width);
  }
  label->setGeometry(place);
  return label;
}

// A screen reader names a box for what it holds, and reads its hint as its description.
TEdit* MakeEdit(int32_t number, const QString& name, const QString& hint, QRect place,
                QWidget* client) {
  auto* edit = new TEdit(QString::number(number), client);
  edit->setGeometry(place);
  edit->setAccessibleName(name);
  edit->setToolTip(hint);
  return edit;
}

TButton* MakeButton(const QString& caption, const QString& hint, QRect place, QWidget* client) {
  auto* button = new TButton(caption, client);
  button->setGeometry(place);
  FitButtonCaption(button);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
  }
  return button;
}

// The status word and the clock: bold lime text on black, centred.
TLabel* MakeDisplayLabel(const char* caption, QRect place, QWidget* client) {
  auto* label = new TLabel(caption, client);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(ArialFont(24, true));
  label->FillBackground(Qt::black);
  label->SetFontColour(QColor(0, 255, 0));
  return label;
}

}  // namespace

void TForm1::CreateComponents() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ProgramIcon());
  setFont(DialogFont(11));

  auto* client = new QWidget(this);
  setCentralWidget(client);

  PopupMenu1 = new TPopupMenu(this);
  CoolTrayIcon1 = new TCoolTrayIcon(this);
  TimerWork = new TTimer(this);
  TimerBreak = new TTimer(this);
  Exit1 = new TMenuItem(tr("Exit"), this);
  About1 = new TMenuItem(tr("About"), this);
  Work1 = new TMenuItem(tr("Start Work"), this);
  Takeabreak1 = new TMenuItem(tr("Start Break"), this);
  N1 = TMenuItem::Separator(this);
  N2 = TMenuItem::Separator(this);
  N3 = TMenuItem::Separator(this);
  Harrowin1 = new TMenuItem(QStringLiteral("Pacequill"), this);
  Reset1 = new TMenuItem(tr("Reset"), this);
  N4 = TMenuItem::Separator(this);

  //: The main window's buttons; & marks each one's access key (Alt+letter), which must
  //: differ from the others': Work, Take a Break, Pause or Resume, Apply, Reset.
  btnApply = MakeButton(tr("&Apply"), tr("Apply settings."), {5, 86, 89, 25}, client);
  btnWork = MakeButton(tr("&Work"), tr("Click here when you are ready to start working."),
                       {5, 5, 89, 25}, client);
  btnBreak = MakeButton(tr("Take a &Break"), tr("Click here when you are ready to take a break."),
                        {5, 32, 89, 25}, client);
  btnReset = MakeButton(tr("&Reset"), tr("Stop timers and reset everything to program defaults."),
                        {5, 113, 89, 25}, client);
  //: The name of the box of work minutes, as a screen reader reads it.
  Edit1 = MakeEdit(DefaultWorkMinutes, tr("Work minutes"), tr("How long do you want to work?"),
                   {171, 29, 35, 21}, client);
  Edit2 = MakeEdit(DefaultBreakMinutes, tr("Break minutes"),
                   tr("How long do you want your breaks?"), {243, 29, 35, 21}, client);
  Edit3 = MakeEdit(DefaultRepeatCount, tr("Repeats"),
                   tr("How many times do you want this to repeat?"), {315, 29, 35, 21}, client);
  // The captions stand in a row above the boxes, between the buttons and the window's edge.
  //: The captions above the three boxes read as one formula:
  //: "(Work Minutes + Break Minutes) * Repeat"; this is the part above the repeats box.
  Label1 = MakeCaptionLabel(tr("* Repeat"), {310, 8, 42, 13}, kClientWidth - 4, client);
  //: The part of the formula above the box of break minutes.
  Label2 = MakeCaptionLabel(tr("Break Minutes)"), {235, 8, 71, 13}, Label1->x() - 1, client);
  //: The part of the formula above the box of work minutes.
  Label3 = MakeCaptionLabel(tr("(Work Minutes +"), {150, 8, 78, 13}, kButtonsRight + 6, client,
                            Qt::AlignRight);
  // Each caption labels its box for a screen reader.
  Label3->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label1->setBuddy(Edit3);
  N5 = TMenuItem::Separator(this);
  ShowWindow1 = new TMenuItem(tr("Show Window"), this);
  Label4 = MakeDisplayLabel("", {107, 63, 310, 33}, client);
  Label5 = MakeDisplayLabel("00:00:00", {107, 100, 310, 33}, client);
  btnPause = MakeButton(SessionTexts::PauseCaption(false, true), {}, {5, 59, 89, 25}, client);
  Pause1 = new TMenuItem(SessionTexts::PauseCaption(false, false), this);
  StatusBar1 = new TStatusBar(19, this);
  setStatusBar(StatusBar1);
  TimerWorkLonger = new TTimer(this);

  btnApply->setEnabled(false);

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, btnApply);
  setTabOrder(btnApply, btnWork);
  setTabOrder(btnWork, btnBreak);
  setTabOrder(btnBreak, btnReset);
  setTabOrder(btnReset, btnPause);
  btnWork->SetFocusSuccessor(btnPause);
  btnBreak->SetFocusSuccessor(btnPause);
  btnApply->SetFocusSuccessor(btnWork);
  Edit1->setFocus();

  PopupMenu1->addActions({Harrowin1, N5, ShowWindow1, N3, Work1, Takeabreak1, Pause1, N4, Reset1,
                          N1, About1, N2, Exit1});
  CoolTrayIcon1->SetIcon(ProgramIcon());
  CoolTrayIcon1->SetPopupMenu(PopupMenu1);
  CoolTrayIcon1->SetIconVisible(true);

  placement_ = new WindowPlacement(this, {FirstRunWidth, FirstRunHeight});
}
