// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/ApplicationAdaptor.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QTimer>

#include "bus/BusActions.h"
#include "bus/SessionBus.h"

ApplicationAdaptor::ApplicationAdaptor(QObject* object, BusActions& actions, QDBusConnection bus)
    : QDBusAbstractAdaptor(object), actions_(actions), bus_(std::move(bus)) {}

void ApplicationAdaptor::Activate(const QVariantMap& platform_data, const QDBusMessage& message) {
  GiveBackMemoryAfterwards(platform_data);
  RunOrRefuse(QStringLiteral("show-window"), message);
}

void ApplicationAdaptor::ActivateAction(const QString& action_name, const QVariantList& parameter,
                                        const QVariantMap& platform_data,
                                        const QDBusMessage& message) {
  GiveBackMemoryAfterwards(platform_data);
  if (!parameter.isEmpty()) {
    Refuse(message, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
           QCoreApplication::translate("ApplicationAdaptor", "The actions take no parameter"));
    return;
  }
  RunOrRefuse(action_name, message);
}

void ApplicationAdaptor::Open(const QStringList& uris, const QVariantMap& platform_data,
                              const QDBusMessage& message) {
  (void)uris;
  GiveBackMemoryAfterwards(platform_data);
  Refuse(message, QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
         QCoreApplication::translate("ApplicationAdaptor", "Pacequill opens no files"));
}

void ApplicationAdaptor::RunOrRefuse(const QString& name, const QDBusMessage& message) {
  const std::string action = name.toStdString();
  if (const std::optional<ActionRefusal> refusal = actions_.Refusal(action)) {
    Refuse(message,
           refusal->unknown ? QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")
                            : QString(ApplicationErrorPrefix) + QStringLiteral("NotAvailable"),
           QString::fromStdString(refusal->reason));
    return;
  }
  actions_.RunSoon(action);
}

void ApplicationAdaptor::Refuse(const QDBusMessage& message, const QString& error,
                                const QString& text) {
  message.setDelayedReply(true);
  bus_.send(message.createErrorReply(error, text));
}

void ApplicationAdaptor::GiveBackMemoryAfterwards(const QVariantMap& platform_data) {
  // What a caller sends is copied into many small pieces, which the C library keeps for the
  // process once they are freed: a call with megabytes of data would leave the program that
  // much larger until it ends. The launcher's platform data is a few short values.
  if (platform_data.isEmpty() || trimPending_) {
    return;
  }
  trimPending_ = true;
  // A little later: the bus's thread lets go of its copy of the message in its own time.
  QTimer::singleShot(500, this, [this] {
    trimPending_ = false;
    ::malloc_trim(0);
  });
}
