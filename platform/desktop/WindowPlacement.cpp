// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

namespace {

// How far from the screens a window may be placed; no arithmetic on it can overflow.
constexpr int kFarthest = QWIDGETSIZE_MAX;
// How much of a title bar a screen must show for the pointer to take hold of it; the title
// bar's height is taken from the frame once the window manager has framed the window.
constexpr int kGrabWidth = 64;
constexpr int kAssumedTitleHeight = 24;

QSize FrameSize(const QMargins& frame) {
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

int64_t DistanceSquared(const QRect& a, const QRect& b) {
  const int64_t dx =
      std::max<int64_t>({0, int64_t{b.left()} - a.right(), int64_t{a.left()} - b.right()});
  const int64_t dy =
      std::max<int64_t>({0, int64_t{b.top()} - a.bottom(), int64_t{a.top()} - b.bottom()});
  return dx * dx + dy * dy;
}

int64_t AreaOf(const QRect& rect) {
  return rect.isEmpty() ? 0 : int64_t{rect.width()} * rect.height();
}

// The screen that shows most of the area, or the one nearest to it when none shows any.
const QScreen* ScreenOf(const QRect& area) {
  const QScreen* best = nullptr;
  int64_t bestArea = 0;
  int64_t bestDistance = INT64_MAX;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect geometry = screen->geometry();
    const int64_t shown = AreaOf(area.intersected(geometry));
    const int64_t distance = DistanceSquared(area, geometry);
    if (shown > bestArea || (bestArea == 0 && shown == 0 && distance < bestDistance)) {
      best = screen;
      bestArea = shown;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, QSize minimumOuterSize)
    : QObject(window), window_(window), minimumOuter_(minimumOuterSize) {
  ApplyMinimumSize();
  window_->installEventFilter(this);
}

// Never smaller than the design, nor than what its layout needs: longer texts or a larger
// font make the window larger.
void WindowPlacement::ApplyMinimumSize() {
  QSize minimum = minimumOuter_ - FrameSize(frame_);
  if (const QLayout* layout = window_->layout()) {
    minimum = minimum.expandedTo(layout->minimumSize());
  }
  if (minimum != window_->minimumSize()) {
    window_->setMinimumSize(minimum);
  }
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
  MoveFrameTo({std::clamp(left, -kFarthest, kFarthest), Top()});
}

void WindowPlacement::SetTop(int top) {
  MoveFrameTo({Left(), std::clamp(top, -kFarthest, kFarthest)});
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

bool WindowPlacement::HasPlace() const {
  return shown_ || window_->testAttribute(Qt::WA_Moved);
}

bool WindowPlacement::PositionKnown() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowPlacement::KeepTitleBarReachable() {
  if (!HasPlace()) {
    return;
  }
  const QRect outer = NormalRect();
  const int titleHeight = frame_.top() > 0 ? frame_.top() : kAssumedTitleHeight;
  const QRect titleBar(outer.left(), outer.top(), outer.width(), titleHeight);
  const int grab = std::min(kGrabWidth, outer.width());
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = titleBar.intersected(screen->availableGeometry());
    if (shown.width() >= grab && shown.height() >= (titleHeight + 1) / 2) {
      return;
    }
  }
  const QScreen* nearest = ScreenOf(titleBar);
  if (nearest == nullptr) {
    return;
  }
  const QRect area = nearest->availableGeometry();
  MoveFrameTo(
      {std::clamp(outer.left(), area.left() - outer.width() + grab, area.right() + 1 - grab),
       std::clamp(outer.top(), area.top(), area.bottom() + 1 - titleHeight)});
}

void WindowPlacement::ResizeOuter(QSize outer) {
  QSize bounded = outer;
  if (const QScreen* screen = ScreenOf(NormalRect())) {
    bounded = bounded.boundedTo(screen->geometry().size());
  }
  bounded = bounded.expandedTo(minimumOuter_);
  window_->resize(bounded - FrameSize(frame_));
  if (frame_.isNull()) {
    pendingOuterSize_ = bounded;
  }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        shown_ = true;
        // The window manager frames a new window a moment after it is mapped.
        QTimer::singleShot(50, this, [this] { LearnFrame(); });
        QTimer::singleShot(500, this, [this] { LearnFrame(); });
        break;
      case QEvent::Move:
      case QEvent::Resize:
        LearnFrame();
        break;
      case QEvent::Hide:
        KeepPlaceWhileHidden();
        break;
      case QEvent::LayoutRequest:
        ApplyMinimumSize();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowPlacement::KeepPlaceWhileHidden() {
  // Qt tells the window manager a position only for a window that was placed through Qt;
  // the place where the window manager or the user's drag put it counts once it is set here.
  if (QWindow* handle = window_->windowHandle()) {
    handle->setPosition(handle->position());
  }
}

void WindowPlacement::LearnFrame() {
  if (!window_->isVisible() || window_->isMinimized() || window_->isMaximized() ||
      window_->isFullScreen()) {
    return;
  }
  const QRect outer = window_->frameGeometry();
  const QRect client = window_->geometry();
  if (outer == client) {
    return;
  }
  const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                       outer.right() - client.right(), outer.bottom() - client.bottom());
  if (frame == frame_) {
    return;
  }
  frame_ = frame;
  ApplyMinimumSize();
  if (pendingOuterSize_) {
    const QSize outerSize = *pendingOuterSize_;
    pendingOuterSize_.reset();
    window_->resize(outerSize - FrameSize(frame_));
  }
}
