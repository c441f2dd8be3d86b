// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UnbiddenKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

std::chrono::milliseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

UnbiddenKeys::Clock& Now() {
  static UnbiddenKeys::Clock clock = SteadyNow;
  return clock;
}

}  // namespace

UnbiddenKeys::UnbiddenKeys(QWidget* window) : QObject(window), window_(window) {}

void UnbiddenKeys::SetClock(Clock clock) {
  Now() = clock ? std::move(clock) : SteadyNow;
}

void UnbiddenKeys::WindowShown() {
  shownAt_ = Now()();
  takenKeys_.clear();
  if (!shown_) {
    shown_ = true;
    // The key goes to whichever control of the window has the focus: the application sees
    // it first.
    QApplication::instance()->installEventFilter(this);
  }
}

void UnbiddenKeys::WindowHidden() {
  if (shown_) {
    shown_ = false;
    QApplication::instance()->removeEventFilter(this);
  }
}

bool UnbiddenKeys::MeantForOthers(int key, bool repeated) {
  if (repeated) {
    return takenKeys_.count(key) == 0;
  }
  if (Now()() - shownAt_ < kSettleTime) {
    return true;
  }
  takenKeys_.insert(key);
  return false;
}

bool UnbiddenKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::KeyPress && type != QEvent::KeyRelease &&
       type != QEvent::ShortcutOverride) ||
      !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease) {
    if (!key->isAutoRepeat()) {
      takenKeys_.erase(key->key());
    }
    return false;
  }
  if (!MeantForOthers(key->key(), key->isAutoRepeat())) {
    return false;
  }
  // Before a key can press a button by its access key, Qt asks the focused control whether
  // it wants the key itself: saying yes keeps the key from the button, and the key press
  // that follows is held back as any other.
  key->accept();
  return true;
}
