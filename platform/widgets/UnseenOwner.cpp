// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UnseenOwner.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool OwnerIsUnseen(const QWidget* owner) {
  return !owner->isVisible() || owner->isMinimized();
}

}  // namespace

void StandAloneWhileOwnerIsUnseen(QWidget* window) {
  QWidget* owner = window->parentWidget();
  if (owner == nullptr || !QGuiApplication::platformName().startsWith("wayland") ||
      !OwnerIsUnseen(owner->window())) {
    return;
  }
  // Modal for its owner only, the window would block nothing once it has no owner.
  window->setWindowModality(Qt::ApplicationModal);
  window->winId();
  window->windowHandle()->setTransientParent(nullptr);
}
