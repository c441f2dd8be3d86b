// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MainForm.h"

#include <QCloseEvent>

#include "Application.h"
#include "Timer.h"
#include "widgets/MenuItem.h"

bool TMainForm::CloseQuery() {
  bool canClose = true;
  bool completed = false;
  Dispatch([this, &canClose, &completed] {
    FormCloseQuery(canClose);
    // Reached only when the handler returns, so an error leaves this false and the close is
    // refused even if canClose is still true.
    completed = true;
  });
  return completed && canClose;
}

void TMainForm::StopRunning() {
  // The search is recursive, so timers and menu items owned by a child object are stopped too.
  for (QObject* child : findChildren<QObject*>()) {
    if (auto* timer = dynamic_cast<TTimer*>(child)) {
      timer->SetEnabled(false);
    } else if (auto* item = dynamic_cast<TMenuItem*>(child)) {
      item->setEnabled(false);
    }
  }
}

void TMainForm::WMQuerySessionEnd(TWMQueryEndSession& message) {
  // This only answers the question; unlike closeEvent, it does not call Terminate.
  message.Result = CloseQuery() ? 1 : 0;
}

void TMainForm::SetTitle(const QString& title) {
  if (isVisible()) {
    setWindowTitle(title);
  } else {
    // Only the latest title is kept, and setVisible applies it just before the window shows.
    titleWhenShown_ = title;
  }
}

void TMainForm::setVisible(bool visible) {
  if (visible && titleWhenShown_) {
    setWindowTitle(*titleWhenShown_);
    titleWhenShown_.reset();
  }
  QMainWindow::setVisible(visible);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  Application->Terminate();
}
