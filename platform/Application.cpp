// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QDialog>
#include <cstdlib>

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

void TApplication::Initialize(std::vector<std::string> arguments) {
  static const bool processEndWatched = std::atexit([] { Application->ProcessEnds(); }) == 0;
  (void)processEndWatched;
  arguments_ = std::move(arguments);
  title_.clear();
  terminated_ = false;
  endsUnattended_ = false;
  mainForm_ = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (mainForm_ != nullptr) {
    mainForm_->SetTitle(QString::fromStdString(title));
  }
}

void TApplication::SetMainForm(TMainForm* form) {
  mainForm_ = form;
  form->SetTitle(QString::fromStdString(title_));
}

void TApplication::Run() {
  if (!terminated_) {
    loopRunning_ = true;
    QApplication::exec();
    loopRunning_ = false;
  }
  DestroyMainForm();
}

void TApplication::DestroyMainForm() {
  if (mainForm_ == nullptr) {
    return;
  }
  TMainForm* form = mainForm_;
  form->StopRunning();
  Dispatch([form] { form->FormDestroy(); });
  mainForm_ = nullptr;
  delete form;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (loopRunning_) {
    QCoreApplication::exit(0);
    return;
  }
  // Told while no loop runs, Qt would end every event loop started later at once, also
  // that of an error box shown while the main window is destroyed. So only the modal
  // windows open now (a box shown while the main window is created) end, as cancelled.
  while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    if (!modal->isVisible()) {
      break;
    }
    modal->reject();
  }
}

void TApplication::ProcessEnds() {
  endsUnattended_ = true;
  if (mainForm_ != nullptr) {
    mainForm_->FormProcessEnds();
  }
}

bool TApplication::QueryEndSession() {
  if (mainForm_ == nullptr) {
    return true;
  }
  TWMQueryEndSession message;
  mainForm_->WMQuerySessionEnd(message);
  return message.Result != 0;
}

void TApplication::EndSession(bool ends) {
  if (mainForm_ != nullptr) {
    TWMEndSession message;
    message.EndSession = ends ? 1 : 0;
    Dispatch([this, &message] { mainForm_->WMSessionEnd(message); });
  }
  if (ends) {
    endsUnattended_ = true;
    Terminate();
  }
}

int TApplication::ParamCount() const {
  return arguments_.empty() ? 0 : static_cast<int>(arguments_.size()) - 1;
}

std::string TApplication::ParamStr(int index) const {
  if (index < 0 || index >= static_cast<int>(arguments_.size())) {
    return {};
  }
  return arguments_[static_cast<size_t>(index)];
}
