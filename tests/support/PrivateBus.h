// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own (dbus-daemon), that starts no services: the program's
// name and object are met there as on the desktop's bus, by as many connections as a test
// needs.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool Running() const { return !address_.isEmpty(); }
  const QString& Address() const { return address_; }
  // The daemon's process, for a test that stops it as a hung daemon stands still.
  qint64 ProcessId() const { return daemon_.processId(); }
  // A new connection of its own name; gone with Disconnect or at the test's end.
  QDBusConnection Connect(const QString& name);
  static void Disconnect(const QString& name) { QDBusConnection::disconnectFromBus(name); }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
};
