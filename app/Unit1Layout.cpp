// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls with their captions, hints and tab order, in layouts that keep
// the design's places where its texts fit and grow where a language, a font or larger text
// needs more room. Sizes and gaps are the design's, in pixels.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "ProgramIcon.h"
#include "SessionState.h"
#include "SessionTexts.h"
#include "Unit1.h"
#include "widgets/DisplayColumn.h"
#include "widgets/Fonts.h"

namespace {

constexpr QSize kButtonSize{89, 25};
constexpr QSize kBoxSize{35, 21};
constexpr QSize kDisplaySize{310, 33};

// A screen reader names a box for what it holds, and reads its hint as its description.
TEdit* MakeEdit(int32_t number, const QString& name, const QString& hint, QWidget* client) {
  auto* edit = new TEdit(QString::number(number), client);
  edit->SetDesignSize(kBoxSize, QString::number(9999));
  edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  edit->setAccessibleName(name);
  edit->setToolTip(hint);
  return edit;
}

TButton* MakeButton(const QString& caption, const QString& hint, QWidget* client) {
  auto* button = new TButton(caption, client);
  button->SetDesignSize(kButtonSize);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
  }
  return button;
}

// The status word and the clock: bold lime text on black, centred, in letters more than
// twice the size of the window's.
TLabel* MakeDisplayLabel(const QString& caption) {
  auto* label = new TLabel(caption, nullptr);
  label->setAlignment(Qt::AlignCenter);
  Emphasise(label, 24.0 / 11, true);
  label->FillBackground(Qt::black);
  label->SetFontColour(QColor(0, 255, 0));
  return label;
}

// A box under its caption, `fromCaption` pixels in from the caption's leading or trailing
// edge, as the formula of the captions draws them.
QLayout* UnderCaption(TEdit* box, Qt::Edge edge, int fromCaption) {
  auto* cell = new QHBoxLayout;
  cell->setSpacing(0);
  if (edge == Qt::LeftEdge) {
    cell->addSpacing(fromCaption);
    cell->addWidget(box);
    cell->addStretch();
  } else {
    cell->addStretch();
    cell->addWidget(box);
    cell->addSpacing(fromCaption);
  }
  return cell;
}

}  // namespace

void TForm1::CreateComponents() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ProgramIcon());

  auto* client = new QWidget(this);
  setCentralWidget(client);

  PopupMenu1 = new TPopupMenu(this);
  CoolTrayIcon1 = new TCoolTrayIcon(this);
  TimerWork = new TTimer(this);
  TimerBreak = new TTimer(this);
  Exit1 = new TMenuItem(tr("Exit"), this);
  About1 = new TMenuItem(tr("About"), this);
  History1 = new TMenuItem(tr("History"), this);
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
  btnApply = MakeButton(tr("&Apply"), tr("Apply settings."), client);
  btnWork = MakeButton(tr("&Work"), tr("Click here when you are ready to start working."), client);
  btnBreak =
      MakeButton(tr("Take a &Break"), tr("Click here when you are ready to take a break."), client);
  btnReset =
      MakeButton(tr("&Reset"), tr("Stop timers and reset everything to program defaults."), client);
  //: The name of the box of work minutes, as a screen reader reads it.
  Edit1 =
      MakeEdit(DefaultWorkMinutes, tr("Work minutes"), tr("How long do you want to work?"), client);
  Edit2 = MakeEdit(DefaultBreakMinutes, tr("Break minutes"),
                   tr("How long do you want your breaks?"), client);
  Edit3 = MakeEdit(DefaultRepeatCount, tr("Repeats"),
                   tr("How many times do you want this to repeat?"), client);
  //: The captions above the three boxes read as one formula:
  //: "(Work Minutes + Break Minutes) * Repeat"; this is the part above the repeats box.
  Label1 = new TLabel(tr("* Repeat"), client);
  //: The part of the formula above the box of break minutes.
  Label2 = new TLabel(tr("Break Minutes)"), client);
  //: The part of the formula above the box of work minutes.
  Label3 = new TLabel(tr("(Work Minutes +"), client);
  // Each caption labels its box for a screen reader.
  Label3->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label1->setBuddy(Edit3);
  N5 = TMenuItem::Separator(this);
  ShowWindow1 = new TMenuItem(tr("Show Window"), this);
  Label4 = MakeDisplayLabel(QString());
  Label5 = MakeDisplayLabel(QStringLiteral("00:00:00"));
  btnPause = MakeButton(SessionTexts::PauseCaption(false, true), {}, client);
  btnPause->MakeRoomFor(
      {SessionTexts::PauseCaption(false, true), SessionTexts::PauseCaption(true, true)});
  Pause1 = new TMenuItem(SessionTexts::PauseCaption(false, false), this);
  StatusBar1 = new TStatusBar(19, this);
  StatusBar1->MakeRoomFor(SessionTexts::StatusLine(StatusLineFigures{1, 5, {}, {}}));
  setStatusBar(StatusBar1);
  TimerWorkLonger = new TTimer(this);

  // The buttons in a column on the leading side, all as wide as the widest caption needs.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  for (TButton* button : {btnWork, btnBreak, btnPause, btnApply, btnReset}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  TButton::ShareWidth({btnWork, btnBreak, btnPause, btnApply, btnReset});

  // The captions read as one formula over the three boxes, each box under its caption. The
  // formula's first "+" stands where the design puts it, 120 pixels into the column, while the
  // caption before it fits there.
  auto* numbers = new QGridLayout;
  numbers->setHorizontalSpacing(0);
  numbers->setVerticalSpacing(8);
  numbers->addWidget(Label3, 0, 0, Qt::AlignTrailing);
  numbers->addLayout(UnderCaption(Edit1, Qt::RightEdge, 22), 1, 0);
  numbers->setColumnMinimumWidth(0, 120);
  numbers->setColumnMinimumWidth(1, 7);
  numbers->addWidget(Label2, 0, 2);
  numbers->addLayout(UnderCaption(Edit2, Qt::LeftEdge, 8), 1, 2);
  numbers->setColumnMinimumWidth(3, 4);
  numbers->addWidget(Label1, 0, 4);
  numbers->addLayout(UnderCaption(Edit3, Qt::LeftEdge, 5), 1, 4);
  auto* formula = new QHBoxLayout;
  formula->addLayout(numbers);
  formula->addStretch();

  auto* displays = new DisplayColumn(client, kDisplaySize, 4);
  QStringList words;
  for (int word = 0; word < kStatusWords; ++word) {
    words << SessionTexts::StatusWordText(static_cast<StatusWord>(word));
  }
  displays->Add(Label4, words);
  displays->Add(Label5, {SessionTexts::ClockText({}),
                         SessionTexts::ClockText({ThreeParts{100, 0, 0}, true})});

  auto* displayed = new QVBoxLayout;
  displayed->setContentsMargins(0, 3, 0, 0);
  displayed->setSpacing(0);
  displayed->addLayout(formula);
  displayed->addSpacing(13);
  displayed->addWidget(displays, 0, Qt::AlignLeading);
  displayed->addStretch();

  // The design's 433 pixels include the window's frame: the client area's smallest width
  // leaves the frame some pixels of the room beside the displays.
  auto* window = new QHBoxLayout(client);
  window->setContentsMargins(5, 5, 8, 5);
  window->setSpacing(13);
  window->addLayout(buttons);
  window->addLayout(displayed, 1);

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
                          N1, History1, About1, N2, Exit1});
  CoolTrayIcon1->SetIcon(ProgramIcon());
  CoolTrayIcon1->SetPopupMenu(PopupMenu1);
  CoolTrayIcon1->SetIconVisible(true);

  placement_ = new WindowPlacement(this, {FirstRunWidth, FirstRunHeight});
}
