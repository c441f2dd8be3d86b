// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// A top-level window's placement as its outer (frame) rectangle: the one it has, or would
// have, when neither minimised nor hidden. Qt sizes a window by its client area and learns
// the frame only once the window manager has framed it; until then a wanted outer size is
// kept and applied again as soon as the frame is known.
class WindowPlacement : public QObject {
 public:
  WindowPlacement(QWidget* window, QSize minimumOuterSize);

  // Reading it also takes note of the frame, when the window shows one now.
  QRect NormalRect();
  int Left() { return NormalRect().left(); }
  int Top() { return NormalRect().top(); }
  int Width() { return NormalRect().width(); }
  int Height() { return NormalRect().height(); }

  // A place far beyond any screen is taken as the farthest a window can be.
  void SetLeft(int left);
  void SetTop(int top);
  // The minimum outer size applies, as it would to the user's resizing, and the window is
  // never larger than the screen it is on.
  void SetWidth(int width);
  void SetHeight(int height);

  // True once the window has a place of its own: one it was given, or the one it was shown
  // at. Until then the system chooses where it opens.
  bool HasPlace() const;
  // Whether the platform tells where the window is. A Wayland compositor keeps that to
  // itself: the place read there is no place on the screen, and a place set is ignored.
  static bool PositionKnown();
  // Brings a window whose title bar no screen shows back onto the nearest screen, just far
  // enough for the title bar to be reached. A window whose title bar can be reached stays.
  void KeepTitleBarReachable();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect NormalClientRect() const;
  void MoveFrameTo(QPoint topLeft);
  void ResizeOuter(QSize outer);
  void LearnFrame();
  void ApplyMinimumSize();
  // A window that the window manager placed keeps that place when it is hidden: shown again
  // without a place of its own, it would be placed afresh.
  void KeepPlaceWhileHidden();

  QWidget* window_;
  QSize minimumOuter_;
  QMargins frame_;
  std::optional<QSize> pendingOuterSize_;
  bool shown_ = false;
};
