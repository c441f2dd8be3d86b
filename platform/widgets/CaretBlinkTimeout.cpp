// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CaretBlinkTimeout.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

// Only a box that takes text shows a caret; a button with the focus has none to blink.
bool ShowsCaret(const QWidget* widget) {
  return widget != nullptr && (widget->inherits("QLineEdit") || widget->inherits("QTextEdit") ||
                               widget->inherits("QPlainTextEdit"));
}

}  // namespace

CaretBlinkTimeout::CaretBlinkTimeout(QObject* parent, int timeoutMs)
    : QObject(parent), flashTimeMs_(QGuiApplication::styleHints()->cursorFlashTime()) {
  if (flashTimeMs_ <= 0) {
    return;
  }
  timeout_.setSingleShot(true);
  timeout_.setInterval(timeoutMs);
  connect(&timeout_, &QTimer::timeout, this, [this] { Stop(); });
  QCoreApplication::instance()->installEventFilter(this);
}

CaretBlinkTimeout::~CaretBlinkTimeout() {
  if (flashTimeMs_ > 0) {
    QCoreApplication::instance()->removeEventFilter(this);
    if (stopped_) {
      QGuiApplication::styleHints()->setCursorFlashTime(flashTimeMs_);
    }
  }
}

bool CaretBlinkTimeout::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
      Restart();
      break;
    case QEvent::FocusOut:
      // A caret without the focus does not blink: nothing to stop later, no wake-up for it.
      if (!ShowsCaret(QApplication::focusWidget())) {
        timeout_.stop();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CaretBlinkTimeout::Restart() {
  // Before the event reaches its widget, so that a box taking the focus blinks at once.
  if (stopped_) {
    stopped_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTimeMs_);
  }
  if (ShowsCaret(QApplication::focusWidget())) {
    timeout_.start();
  } else {
    timeout_.stop();
  }
}

void CaretBlinkTimeout::Stop() {
  stopped_ = true;
  // Edit boxes stop their blinking timers when the period becomes 0, and show the caret.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
}
