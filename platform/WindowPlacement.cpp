/*
 * Converts between a window's outer rectangle, frame included, and the client rectangle that Qt
 * sizes. The margins in frame_ link the two: LearnFrame measures them after show, move and resize
 * events, and the getters and setters add or subtract them. Until a frame has been measured the
 * margins are zero, so an outer size set by then is also kept in pendingOuterSize_ and applied
 * again once they are known.
 */
#include "WindowPlacement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

QSize FrameSize(const QMargins& frame) {
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, QSize minimumOuterSize)
    : QObject(window), window_(window), minimumOuter_(minimumOuterSize) {
  window_->setMinimumSize(minimumOuter_);
  window_->installEventFilter(this);
}

QRect WindowPlacement::NormalClientRect() const {
  if (window_->isMaximized() || window_->isFullScreen()) {
    return window_->normalGeometry();
  }
  return window_->geometry();
}

QRect WindowPlacement::NormalRect() {
  LearnFrame();
  return NormalClientRect().marginsAdded(frame_);
}

void WindowPlacement::SetLeft(int left) {
  // Top() runs LearnFrame first, so MoveFrameTo works with the current margins.
  MoveFrameTo({left, Top()});
}

void WindowPlacement::SetTop(int top) {
  MoveFrameTo({Left(), top});
}

void WindowPlacement::SetWidth(int width) {
  ResizeOuter({width, Height()});
}

void WindowPlacement::SetHeight(int height) {
  ResizeOuter({Width(), height});
}

void WindowPlacement::MoveFrameTo(QPoint topLeft) {
  const QPoint client = topLeft + QPoint(frame_.left(), frame_.top());
  if (window_->testAttribute(Qt::WA_WState_Created)) {
    // A created window that is hidden has forgotten its frame, so place its client area.
    window_->setGeometry(QRect(client, window_->size()));
  } else {
    window_->move(topLeft);
  }
}

void WindowPlacement::ResizeOuter(QSize outer) {
  const QSize bounded = outer.expandedTo(minimumOuter_);
  // With margins of 4 left, 4 right, 30 top and 4 bottom, an outer 400x300 gives a client area of
  // 392x266.
  window_->resize(bounded - FrameSize(frame_));
  if (frame_.isNull()) {
    pendingOuterSize_ = bounded;
  }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The window manager frames a new window a moment after it is mapped.
        QTimer::singleShot(50, this, [this] { LearnFrame(); });
        QTimer::singleShot(500, this, [this] { LearnFrame(); });
        break;
      case QEvent::Move:
      case QEvent::Resize:
        LearnFrame();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowPlacement::LearnFrame() {
  if (!window_->isVisible() || window_->isMinimized() || window_->isMaximized() ||
      window_->isFullScreen()) {
    return;
  }
  const QRect outer = window_->frameGeometry();
  const QRect client = window_->geometry();
  // Equal rectangles mean that no frame is reported; margins learnt earlier stay.
  if (outer == client) {
    return;
  }
  const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                       outer.right() - client.right(), outer.bottom() - client.bottom());
  if (frame == frame_) {
    return;
  }
  // Stored before the calls below, whose resize events lead back here and must find the margins
  // unchanged.
  frame_ = frame;
  // Lowered before the resize, which the old, larger client minimum could otherwise hold back.
  window_->setMinimumSize(minimumOuter_ - FrameSize(frame_));
  if (pendingOuterSize_) {
    const QSize outerSize = *pendingOuterSize_;
    pendingOuterSize_.reset();
    window_->resize(outerSize - FrameSize(frame_));
  }
}
