// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reset.h"

#include <QCloseEvent>
#include <algorithm>

#include "Application.h"
#include "ClockTexts.h"
#include "Conversion.h"
#include "PromptParts.h"
#include "ResetOrigin.h"
#include "SessionState.h"
#include "Unit1.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

TResetWarning* ResetWarning = nullptr;

namespace {

QPixmap HazardSignPicture() {
  return QPixmap(":/icons/hazard-sign.png");
}

// Bold text that wraps within its box. Where the face here is wider than the layout's, the
// text is condensed until its lines fit the box; a box still too small grows downwards rather
// than cut a line off. Together the texts are what the warning asks about, as a screen reader
// reads it.
QLabel* MakeWarningText(const char* text, QRect place, TForm* warning) {
  auto* label = new QLabel(text, warning);
  label->setTextFormat(Qt::PlainText);
  label->setFont(ArialFont(13, true));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  FitWrappedText(label, place.height());
  place.setHeight(std::max(place.height(), label->heightForWidth(place.width())));
  label->setGeometry(place);
  const QString description = warning->accessibleDescription();
  warning->setAccessibleDescription((description.isEmpty() ? QString() : description + ' ') +
                                    QString(text).trimmed());
  return label;
}

}  // namespace

TResetWarning::TResetWarning(QWidget* owner) : TForm(owner, "Warning!", 406, 169) {
  SetUpToolWindow(this);
  Image1 = MakePicture(HazardSignPicture(), "Warning sign", {24, 16}, this);
  Label1 = MakeWarningText(
      "You are about to stop all timers and lose all information about this work session.  ",
      {80, 16, 280, 32}, this);
  Label2 = MakeWarningText(
      "This will also reset your options back to 10 work minutes, 2 break minutes, and 5 "
      "repeats.",
      {23, 56, 365, 32}, this);
  Label3 = MakeWarningText("Are you sure you want to do this?", {101, 104, 212, 16}, this);
  btnYes = MakePromptButton("&Yes", {130, 136, 75, 25}, this);
  btnNo = MakePromptButton("&No", {209, 136, 75, 25}, this);
  setTabOrder(btnNo, btnYes);
  btnYes->OnClick = [this] { btnYesClick(); };
  btnNo->OnClick = [this] { btnNoClick(); };
  btnNo->setFocus();
}

// Back to the program's defaults. The totals of work, of this run and to date, stay.
void TResetWarning::btnYesClick() {
  Form1->TimerBreak->SetEnabled(false);
  Form1->TimerWork->SetEnabled(false);
  // Overtime can have been started while the warning waited (a period given from the tray
  // menu ended and its prompt was answered), and the ready state runs no timer.
  Form1->TimerWorkLonger->SetEnabled(false);
  Form1->Edit1->setEnabled(true);
  Form1->Edit2->setEnabled(true);
  Form1->Edit3->setEnabled(true);
  Form1->Edit1->SetText("10");
  Form1->Edit2->SetText("2");
  Form1->Edit3->SetText("5");
  Form1->SetStatusWord(StatusWord::Ready);
  Form1->SetClockText(InitialClockText);
  Session.WorkMinutes = StrToInt(Form1->Edit1->Text());
  Session.BreakMinutes = StrToInt(Form1->Edit2->Text());
  Session.RepeatCount = StrToInt(Form1->Edit3->Text());
  Form1->SetWorkCommand(true);
  Form1->SetBreakCommand(false);
  Form1->btnApply->setEnabled(false);
  Form1->SetPauseCommand(false);
  Form1->SetPauseCaption("Pause");
  Form1->Reset1->setEnabled(true);
  // Nothing is held any more, so a later Resume has nothing to start.
  Session.PausedPhase = PausedNothing;
  Session.SessionsDone = 0;
  Session.SessionNumber = 0;
  Application->SetTitle(ProgramTitle);
  Form1->StatusBar1->SetPanelText(Session.CurrentStatusLine());
  Session.ResetOrigin = ResetNotPending;
  Close();
}

// Everything goes on as before the command; a period that the command held continues.
// With no origin recorded (a second warning was answered meanwhile) it only closes.
void TResetWarning::btnNoClick() {
  switch (Session.ResetOrigin) {
    case ResetFromReady:
      // A command given from the tray menu while the warning waited may have moved the
      // session on; its status word stays.
      if (Form1->Label4->Caption() == StatusWordText(StatusWord::Ready)) {
        Form1->SetStatusWord(StatusWord::Ready);
      }
      break;
    case ResetFromRunning:
      Form1->btnPause->Click();
      break;
    case ResetFromPaused:
    case ResetFromBackToWork:
    case ResetFromBreakTime:
    case ResetFromClickApply:
      break;
    default:
      Close();
      return;
  }
  Form1->Pause1->setEnabled(true);
  Form1->Reset1->setEnabled(true);
  Session.ResetOrigin = ResetNotPending;
  Close();
}

void TResetWarning::closeEvent(QCloseEvent* event) {
  event->ignore();
}
