// SPDX-License-Identifier: GPL-3.0-or-later
// Living in the notification area: closing hides the main window there, the tray icon
// brings it back and tells the phase and the time left, Exit asks first, and the end of the
// desktop session is never refused.

#include <QContextMenuEvent>

#include "Application.h"
#include "SessionState.h"
#include "SessionTexts.h"
#include "Unit1.h"
#include "desktop/WindowManagerHints.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UnseenOwner.h"

void TForm1::FormCloseQuery(bool& canClose) {
  if (Session.CloseAllowed) {
    return;
  }
  Minimise(this);
  // Without a notification area a hidden window could not be brought back: it stays on the
  // taskbar, minimised.
  if (CoolTrayIcon1->InNotificationArea()) {
    hide();
  }
  canClose = false;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1->popup(event->globalPos());
  event->accept();
}

void TForm1::CoolTrayIcon1DblClick() {
  BringWindowBack();
}
void TForm1::ShowWindow1Click() {
  BringWindowBack();
}
void TForm1::Harrowin1Click() {
  BringWindowBack();
}

void TForm1::BringWindowBack() {
  if (isHidden()) {
    MapNextInNormalState(this);
  }
  show();
  setWindowState(Qt::WindowNoState);
  raise();
  activateWindow();
}

void TForm1::ComeBackFromTheTray() {
  if (isHidden() && !Application->Terminated()) {
    Minimise(this);
    show();
  }
}

void TForm1::Exit1Click() {
  switch (AskConfirmation(tr("Are you sure you want to exit?").toStdString())) {
    case Confirmation::Yes:
      Session.CloseAllowed = true;
      endOfRun_ = PeriodEnding::Exit;
      Application->Terminate();
      break;
    case Confirmation::No:
      Session.CloseAllowed = false;
      break;
    case Confirmation::NoAnswer:
      break;
  }
}

void TForm1::CoolTrayIcon1BalloonHintShow() {
  const SessionStatus status = CurrentStatus();
  CoolTrayIcon1->SetHint(SessionTexts::TrayHint(status.status, status.clock).toStdString());
}

void TForm1::WMQuerySessionEnd(TWMQueryEndSession& message) {
  Session.CloseAllowed = true;
  TMainForm::WMQuerySessionEnd(message);
}

void TForm1::WMSessionEnd(TWMEndSession& message) {
  Session.CloseAllowed = message.EndSession != 0;
  if (message.EndSession != 0 && !endOfRun_) {
    endOfRun_ = PeriodEnding::SessionEnd;
  }
}
