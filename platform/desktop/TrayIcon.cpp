// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TrayIcon.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QEvent>

#include "EventDispatch.h"

namespace {

bool pretendNotificationArea = false;

// Qt shows the icon as a StatusNotifierItem exactly when the session bus has a watcher with
// a registered host, and decides that once; this asks the same question.
bool StatusNotifierHostRegistered() {
  const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr ||
      !bus.interface()->isServiceRegistered(watcher)) {
    return false;
  }
  QDBusInterface watcherObject(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
  return watcherObject.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

TCoolTrayIcon::TCoolTrayIcon(QObject* owner) : QObject(owner), icon_(this) {
  hostDrawsIcon_ = StatusNotifierHostRegistered();
  connect(&icon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { Activated(reason); });
  if (!hostDrawsIcon_) {
    // The icon's own window in an XEmbed area is created by Qt, now or when an area
    // appears later; its pointer events pass through the application.
    QCoreApplication::instance()->installEventFilter(this);
  }
}

TCoolTrayIcon::~TCoolTrayIcon() {
  // The icon's window goes with the icon: that is no notification area going away.
  QCoreApplication::instance()->removeEventFilter(this);
}

std::string TCoolTrayIcon::Hint() const {
  return icon_.toolTip().toStdString();
}

void TCoolTrayIcon::SetHint(const std::string& hint) {
  const QString text = QString::fromStdString(hint);
  if (text != icon_.toolTip()) {
    icon_.setToolTip(text);
  }
}

bool TCoolTrayIcon::InNotificationArea() const {
  return icon_.isVisible() && (pretendNotificationArea || QSystemTrayIcon::isSystemTrayAvailable());
}

void TCoolTrayIcon::PretendNotificationArea(bool present) {
  pretendNotificationArea = present;
}

void TCoolTrayIcon::HintSourceChanged() {
  if (hostDrawsIcon_) {
    MouseEnter();
  }
}

void TCoolTrayIcon::MouseEnter() {
  if (OnMouseEnter) {
    Dispatch(OnMouseEnter);
  }
}

void TCoolTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  // A host that draws the icon itself sends its primary action (a click or a double click,
  // as that desktop has it) where an XEmbed area passes the double click on.
  const bool opened = reason == QSystemTrayIcon::DoubleClick ||
                      (hostDrawsIcon_ && reason == QSystemTrayIcon::Trigger);
  if (opened && OnDblClick) {
    Dispatch(OnDblClick);
  }
}

bool TCoolTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Enter || type == QEvent::Hide) && watched->isWidgetType() &&
      watched->inherits("QSystemTrayIconSys")) {
    if (type == QEvent::Enter) {
      MouseEnter();
    } else if (OnAreaGone) {
      Dispatch(OnAreaGone);
    }
  }
  return QObject::eventFilter(watched, event);
}
