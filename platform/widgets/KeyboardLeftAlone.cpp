// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeyboardLeftAlone.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Lets the window take the keyboard again at its first exposure: Qt has made its request to
// activate it by then (at the map, before the exposure), and the window manager reads the
// change after that request, so it refuses the request and takes the change.
class FocusAfterMapping : public QObject {
 public:
  explicit FocusAfterMapping(QWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
      window_->setFlag(Qt::WindowDoesNotAcceptFocus, false);
      deleteLater();
    }
    return false;
  }

 private:
  QWindow* window_;
};

}  // namespace

void LeaveTheKeyboardAlone(QWidget* window) {
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->winId();
  QWindow* handle = window->windowHandle();
  // Qt passes the attribute on only to a window that it has yet to create.
  handle->setProperty("_q_showWithoutActivating", true);
  handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
  new FocusAfterMapping(handle);
}
