#include "MainForm.h"

#include <QCloseEvent>

#include "Application.h"

bool TMainForm::CloseQuery() {
  bool canClose = true;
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

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  Application->Terminate();
}
