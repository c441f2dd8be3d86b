// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/BusService.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QStringList>
#include <cstdio>

#include "StandardError.h"
#include "bus/ApplicationAdaptor.h"
#include "bus/BusActions.h"
#include "bus/SessionBus.h"
#include "bus/StatusAdaptor.h"

namespace {

// RequestName's flag and answers, from the bus's own specification.
constexpr uint kDoNotQueue = 0x4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;
constexpr uint kExists = 3;

}  // namespace

// Both adaptors are created as children of this object because ClaimName registers it with
// ExportAdaptors, which exports the adaptors it finds there.
BusService::BusService(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), actions_(new BusActions(this)) {
  new ApplicationAdaptor(this, *actions_, bus_);
  status_ = new StatusAdaptor(
      this,
      [bus = bus_](const QVariantMap& changed) mutable {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString(ApplicationObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        // The arguments are the interface, the changed values and the names of properties that
        // changed without a value being sent. The last list stays empty because each change
        // carries its new value.
        signal << QString(StatusInterface) << changed << QStringList();
        bus.send(signal);
      },
      bus_);
}

// On each path that does not return Owner the object is left unregistered, so a copy that failed
// to get the name does not answer calls at the path.
BusService::Claim BusService::ClaimName() {
  if (!bus_.isConnected()) {
    return Claim::NoBus;
  }
  // Object paths belong to a connection, so this fails when something in this process has already
  // registered the path on the same one.
  if (!bus_.registerObject(QString(ApplicationObjectPath), this, QDBusConnection::ExportAdaptors)) {
    TellOnStandardError(QCoreApplication::translate("BusService", "%1 is taken on the session bus")
                            .arg(QLatin1String(ApplicationObjectPath)));
    return Claim::NoBus;
  }
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
  request << QString(ApplicationId) << kDoNotQueue;
  // Blocks for at most BusConnectTimeLimitMs. A timeout comes back as an error message, which
  // fails the type check below and ends in NoBus.
  const QDBusMessage reply = bus_.call(request, QDBus::Block, BusConnectTimeLimitMs);
  const QVariantList answer = reply.arguments();
  if (reply.type() == QDBusMessage::ReplyMessage && answer.size() == 1) {
    const uint result = answer.front().toUInt();
    if (result == kPrimaryOwner || result == kAlreadyOwner) {
      return Claim::Owner;
    }
    if (result == kExists) {
      bus_.unregisterObject(QString(ApplicationObjectPath));
      return Claim::TakenByAnother;
    }
  }
  // Reached on an error, a timeout or an answer that is none of the three known values.
  bus_.unregisterObject(QString(ApplicationObjectPath));
  TellOnStandardError(
      QCoreApplication::translate("BusService", "the session bus did not give the name %1: %2")
          .arg(QLatin1String(ApplicationId), reply.errorMessage()));
  return Claim::NoBus;
}
