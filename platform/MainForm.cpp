/*
 * Asks FormCloseQuery before the window closes or the session ends, and holds back a title set
 * while the window is hidden until it is shown.
 */
#include "MainForm.h"

#include <QCloseEvent>

#include "Application.h"

bool TMainForm::CloseQuery() {
  bool canClose = true;
  // Dispatch shows an error and returns normally, so only this flag tells a finished query from a
  // failed one; a failed one keeps the window open.
  bool completed = false;
  Dispatch([this, &canClose, &completed] {
    FormCloseQuery(canClose);
    completed = true;
  });
  return completed && canClose;
}

void TMainForm::WMQuerySessionEnd(TWMQueryEndSession& message) {
  message.Result = CloseQuery() ? 1 : 0;
}

void TMainForm::SetTitle(const QString& title) {
  if (isVisible()) {
    setWindowTitle(title);
  } else {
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
