// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusFollower.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <cstdio>

#include "SessionTexts.h"
#include "bus/BusClient.h"
#include "bus/SessionBus.h"

// Prints the running copy's state as lines on standard output, driven by two bus signals. A new
// owner of the name causes a fresh read, a lost owner a line saying that nothing runs, and a
// property change an update of the kept values. Both kinds of line are compared with the last one
// printed, so a repeat is dropped. The signals are connected before the first read, so that a
// change in between is still delivered.
StatusFollower::StatusFollower(QDBusConnection bus)
    : bus_(std::move(bus)),
      copy_(new QDBusServiceWatcher(QString(ApplicationId), bus_,
                                    QDBusServiceWatcher::WatchForOwnerChange, this)) {
  connect(copy_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& owner) {
            if (owner.isEmpty()) {
              PrintNotRunning();
            } else {
              Begin();
            }
          });
  bus_.connect(QString(ApplicationId), QString(ApplicationObjectPath),
               QStringLiteral("org.freedesktop.DBus.Properties"),
               QStringLiteral("PropertiesChanged"), this,
               SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
  Begin();
}

void StatusFollower::Begin() {
  BusClient client(bus_);
  if (client.Watch().kind != BusClient::Answer::Kind::Done) {
    PrintNotRunning();
    return;
  }
  const BusClient::Answer state = client.ReadStatus();
  if (state.kind != BusClient::Answer::Kind::Done) {
    PrintNotRunning();
    return;
  }
  properties_ = state.properties;
  Print();
}

void StatusFollower::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                       const QStringList&) {
  if (interface != QLatin1String(StatusInterface)) {
    return;
  }
  // The signal brings only the properties that changed, so they are merged over the last full
  // read.
  for (auto property = changed.cbegin(); property != changed.cend(); ++property) {
    properties_.insert(property.key(), property.value());
  }
  Print();
}

void StatusFollower::Print() {
  const QString line =
      SessionTexts::TrayHint(properties_.value(QStringLiteral("Status")).toString(),
                             properties_.value(QStringLiteral("Clock")).toString());
  if (line == printed_) {
    return;
  }
  printed_ = line;
  std::printf("%s\n", BusClient::Printable(line).c_str());
  // Standard output to a pipe is buffered in blocks; without the flush a panel would get its lines
  // late.
  std::fflush(stdout);
}

void StatusFollower::PrintNotRunning() {
  // Values of the copy that ended must not mix with those of a later one.
  properties_.clear();
  const QString line = QCoreApplication::translate("CommandLine", "Pacequill is not running");
  if (line != printed_) {
    printed_ = line;
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
  }
}
