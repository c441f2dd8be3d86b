/*
 * Centres a window, or leaves it in place when no screen is found.
 */
#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
  const QScreen* shown = window->screen();
  if (shown == nullptr) {
    shown = QGuiApplication::primaryScreen();
  }
  if (shown == nullptr) {
    return;
  }
  // move() places the frame's corner, so the whole frame is centred, within the area that panels
  // leave free.
  QRect frame = window->frameGeometry();
  frame.moveCenter(shown->availableGeometry().center());
  window->move(frame.topLeft());
}
