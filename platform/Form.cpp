/*
 * Gives dialogs a fixed client size, a choice of two window frames, centring on the screen and an
 * Escape key that works through the cancel button. A frame must be chosen before the form is
 * shown: setWindowFlags hides a visible window, and showEvent acts on the choice.
 */
#include "Form.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "ScreenCentre.h"
#include "WindowManagerHints.h"

TForm::TForm(QWidget* owner, const QString& caption, int clientWidth, int clientHeight)
    : QDialog(owner) {
  setWindowTitle(caption);
  setFixedSize(clientWidth, clientHeight);
}

int TForm::ShowModal() {
  // With an owner only the owner's windows are blocked, without one the whole application.
  setWindowModality(parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  return exec();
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

void TForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (cancelButton_ != nullptr && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
      cancelButton_->click();
    }
    // Escape is used up even with no usable cancel button; passed on, it would make QDialog reject
    // the form.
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
  QDialog::showEvent(event);
  // Every show event centres the form again, even one that the user had moved.
  CentreOnScreen(this);
}
