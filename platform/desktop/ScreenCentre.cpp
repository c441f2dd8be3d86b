// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace {

// How long after showing a window its frame is waited for; later moves are the user's.
constexpr int kFrameWaitMs = 1500;

// The frame as the window system knows it now, which may be newer than what the widget
// has noted.
QMargins FrameMargins(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle == nullptr ? QMargins() : handle->frameMargins();
}

std::optional<QPoint> CentredFrameTopLeft(const QWidget* window) {
  const QScreen* shown = window->screen();
  if (shown == nullptr) {
    shown = QGuiApplication::primaryScreen();
  }
  if (shown == nullptr) {
    return std::nullopt;
  }
  QRect frame = window->geometry().marginsAdded(FrameMargins(window));
  frame.moveCenter(shown->geometry().center());
  return frame.topLeft();
}

// Centres the window again once the window manager has framed it. A window manager may
// shift a framed window by some amount from where it was asked to put it, or pass over a
// request made while it maps the window; it is then asked again, with that amount taken off.
class CentreWhenFramed : public QObject {
 public:
  explicit CentreWhenFramed(QWidget* window) : QObject(window), window_(window) {
    for (const int ms : {50, 150, 300, 500, 750, 1000, 1300}) {
      QTimer::singleShot(ms, this, [this] { Check(); });
    }
    QTimer::singleShot(kFrameWaitMs, this, [this] { deleteLater(); });
  }

 private:
  static constexpr int kMostRequests = 4;

  void Check() {
    if (window_ == nullptr || !window_->isVisible() || requests_ >= kMostRequests) {
      return;
    }
    const QMargins frame = FrameMargins(window_);
    const std::optional<QPoint> wanted = CentredFrameTopLeft(window_);
    if (frame.isNull() || !wanted) {
      return;
    }
    const QPoint now = window_->geometry().topLeft() - QPoint(frame.left(), frame.top());
    if (now == *wanted) {
      requests_ = kMostRequests;
      return;
    }
    QPoint target = *wanted;
    if (lastRequest_ && now != lastRequest_->from) {
      target -= now - lastRequest_->target;
    }
    lastRequest_ = Request{now, target};
    ++requests_;
    window_->windowHandle()->setFramePosition(target);
  }

  struct Request {
    QPoint from;
    QPoint target;
  };
  QPointer<QWidget> window_;
  std::optional<Request> lastRequest_;
  int requests_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
  const std::optional<QPoint> wanted = CentredFrameTopLeft(window);
  if (wanted && *wanted != window->frameGeometry().topLeft()) {
    window->move(*wanted);
  }
  if (FrameMargins(window).isNull()) {
    new CentreWhenFramed(window);
  }
}
