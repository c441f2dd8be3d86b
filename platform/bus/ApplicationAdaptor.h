// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class BusActions;

// The desktop's standard interface of an application that the session bus can start and
// command (org.freedesktop.Application): Activate brings the main window back, ActivateAction
// runs one of the tray menu's commands by name. Every call is answered at once; the command
// runs afterwards, from the event loop, since it may open a window and wait for the user.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  ApplicationAdaptor(QObject* object, BusActions& actions, QDBusConnection bus);

 public slots:
  void Activate(const QVariantMap& platform_data, const QDBusMessage& message);
  void ActivateAction(const QString& action_name, const QVariantList& parameter,
                      const QVariantMap& platform_data, const QDBusMessage& message);
  void Open(const QStringList& uris, const QVariantMap& platform_data, const QDBusMessage& message);

 private:
  void RunOrRefuse(const QString& name, const QDBusMessage& message);
  void Refuse(const QDBusMessage& message, const QString& error, const QString& text);
  // Once the call and its arguments are gone, the memory they took goes back to the system.
  void GiveBackMemoryAfterwards(const QVariantMap& platform_data);

  BusActions& actions_;
  QDBusConnection bus_;
  bool trimPending_ = false;
};
