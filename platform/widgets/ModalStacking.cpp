// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ModalStacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

// Makes the visible active modal window, if there is another, the new window's transient parent.
void StackOverShownModalWindow(QWidget* window) {
  QWidget* below = QApplication::activeModalWidget();
  if (below == nullptr || below == window || !below->isVisible()) {
    return;
  }
  // winId() creates the native window; before that windowHandle() can be null.
  window->winId();
  below->winId();
  window->windowHandle()->setTransientParent(below->windowHandle());
}
