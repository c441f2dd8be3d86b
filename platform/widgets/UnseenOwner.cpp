// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UnseenOwner.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr const char* kMinimisedMark = "pacequillMinimised";

bool OnWayland() {
  return QGuiApplication::platformName().startsWith("wayland");
}

// Takes the mark off once the window is activated, which only a window in sight can be.
class MinimisedMark : public QObject {
 public:
  explicit MinimisedMark(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      watched->setProperty(kMinimisedMark, false);
    }
    return false;
  }
};

bool OwnerIsUnseen(const QWidget* owner) {
  return !owner->isVisible() || owner->isMinimized() || owner->property(kMinimisedMark).toBool();
}

}  // namespace

void StandAloneWhileOwnerIsUnseen(QWidget* window) {
  QWidget* owner = window->parentWidget();
  if (owner == nullptr || !OnWayland() || !OwnerIsUnseen(owner->window())) {
    return;
  }
  // Modal for its owner only, the window would block nothing once it has no owner.
  window->setWindowModality(Qt::ApplicationModal);
  window->winId();
  window->windowHandle()->setTransientParent(nullptr);
}

void Minimise(QWidget* window) {
  window->setWindowState(Qt::WindowMinimized);
  if (!OnWayland()) {
    return;
  }
  if (window->findChild<MinimisedMark*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
    new MinimisedMark(window);
  }
  window->setProperty(kMinimisedMark, true);
}
