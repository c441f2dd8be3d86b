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

  void SetLeft(int left);
  void SetTop(int top);
  // The minimum outer size applies, as it would to the user's resizing.
  void SetWidth(int width);
  void SetHeight(int height);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect NormalClientRect() const;
  void MoveFrameTo(QPoint topLeft);
  void ResizeOuter(QSize outer);
  void LearnFrame();

  QWidget* window_;
  QSize minimumOuter_;
  QMargins frame_;
  std::optional<QSize> pendingOuterSize_;
};
