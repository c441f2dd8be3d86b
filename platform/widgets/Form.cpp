// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

#include "desktop/ScreenCentre.h"
#include "desktop/WindowManagerHints.h"
#include "widgets/KeyboardLeftAlone.h"
#include "widgets/ModalAccessibility.h"
#include "widgets/ModalStacking.h"
#include "widgets/UnbiddenKeys.h"
#include "widgets/UnseenOwner.h"

TForm::TForm(QWidget* owner, const QString& caption, QSize designSize)
    : QDialog(owner), designSize_(designSize) {
  DescribeModalWindowsToScreenReaders();
  setWindowTitle(caption);
  setFixedSize(designSize);
}

void TForm::FitToLayout() {
  if (layout() != nullptr) {
    layout()->activate();
    setFixedSize(layout()->sizeHint().expandedTo(designSize_));
  }
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    FitToLayout();
  }
  return QDialog::event(event);
}

int TForm::ShowModal() {
  setWindowModality(parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  StackOverShownModalWindow(this);
  StandAloneWhileOwnerIsUnseen(this);
  // A window that opens by itself takes the keyboard only from this program, or when no
  // program has it. When its user clicks it, the keyboard goes back to the program that had
  // it once the window closes, not to the main window, where a window manager would hand it.
  unsigned long keyboardWasWith = 0;
  if (unbiddenKeys_ != nullptr && QApplication::activeWindow() == nullptr) {
    keyboardWasWith = ActiveWindowOfDesktop();
    if (keyboardWasWith != 0 && !OfThisProcess(keyboardWasWith)) {
      LeaveTheKeyboardAlone(this);
    } else {
      keyboardWasWith = 0;  // no other program has it: the window takes it
    }
  }
  keyboardHereWhenHidden_ = false;
  const int result = exec();
  // The user took the keyboard to this program (clicked the window): it goes back. Had they
  // gone on to a third program, it stays there.
  if (keyboardWasWith != 0 && keyboardHereWhenHidden_) {
    GiveTheKeyboardBackTo(keyboardWasWith);
  }
  return result;
}

void TForm::Close() {
  done(QDialog::Rejected);
}

void TForm::MakePromptFrame() {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  noFrameButtons_ = true;
}

void TForm::MakeDialogFrame() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
}

void TForm::IgnoreKeysMeantForOthers() {
  if (unbiddenKeys_ == nullptr) {
    unbiddenKeys_ = new UnbiddenKeys(this);
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (cancelButton_ != nullptr && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
      cancelButton_->click();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  // The window is about to be mapped: the window manager reads its hints now.
  if (noFrameButtons_) {
    ShowNoFrameButtons(this);
  }
  // The control that has the keyboard shows it from the start, as after a Tab: no button is
  // drawn as the default one in its stead.
  setAttribute(Qt::WA_KeyboardFocusChange);
  FitToLayout();
  QDialog::showEvent(event);
  CentreOnScreen(this);
  if (unbiddenKeys_ != nullptr) {
    unbiddenKeys_->WindowShown();
  }
}

void TForm::hideEvent(QHideEvent* event) {
  const unsigned long active = ActiveWindowOfDesktop();
  keyboardHereWhenHidden_ = active == 0 || OfThisProcess(active);
  if (unbiddenKeys_ != nullptr) {
    unbiddenKeys_->WindowHidden();
  }
  QDialog::hideEvent(event);
}
