// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusServiceWatcher;

// `pacequill --follow`: a line on standard output for each change of the running copy's state,
// as its tray icon's tooltip says it; every second while it counts, nothing while it waits. A
// panel runs it and shows its last line. It watches the running copy, so that the copy tells
// the changes of each second; it waits for a copy that does not run, or that ends, and says so.
class StatusFollower : public QObject {
  Q_OBJECT

 public:
  explicit StatusFollower(QDBusConnection bus);

 private slots:
  void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated);

 private:
  void Begin();
  void Print();
  void PrintNotRunning();

  QDBusConnection bus_;
  QDBusServiceWatcher* copy_;
  QVariantMap properties_;
  QString printed_;
};
