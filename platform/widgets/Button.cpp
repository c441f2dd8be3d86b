// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Button.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "EventDispatch.h"

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::Click() {
  if (OnClick) {
    OnClick();
  }
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    // A held key presses once: the window that the press opens or shows next must not take
    // the repeats for answers.
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::setEnabled(bool enabled) {
  const bool hadKeyboard = !enabled && isEnabled() && window()->focusWidget() == this;
  QPushButton::setEnabled(enabled);
  if (!hadKeyboard || focusSuccessor_ == nullptr) {
    return;
  }
  // Qt has handed the keyboard to the next control in the chain (after Work, that is Reset,
  // where a second Enter would ask to reset). The handler that disabled this button enables
  // its successor later, so the keyboard moves on once it has run.
  QTimer::singleShot(0, focusSuccessor_, [successor = QPointer<TButton>(focusSuccessor_)] {
    if (successor && successor->isEnabled() && successor->isVisible()) {
      successor->setFocus(Qt::OtherFocusReason);
    }
  });
}
