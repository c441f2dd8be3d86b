// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <QFile>

// Starts a dbus-daemon of its own and opens connections to it. The constructor fills the temporary
// folder into a shared configuration, starts the daemon with it and reads the address that the
// daemon prints. If a file does not open or no address comes within ten seconds, the address stays
// empty and Running returns false. The destructor ends the daemon.
PrivateBus::PrivateBus() {
  QFile shared(QStringLiteral(PRIVATE_BUS_CONFIG));
  if (!shared.open(QIODevice::ReadOnly)) {
    return;
  }
  // Its own folder holds no services, so the bus starts none.
  const QString config = folder_.path() + "/bus.conf";
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) {
    return;
  }
  file.write(QString::fromUtf8(shared.readAll())
                 .replace(QStringLiteral("BUS_FOLDER"), folder_.path())
                 .replace(QStringLiteral("SERVICE_FOLDER"), folder_.path())
                 .toUtf8());
  // Closing flushes the text, so that the daemon reads a complete file.
  file.close();
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
  if (daemon_.waitForReadyRead(10'000)) {
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
}

PrivateBus::~PrivateBus() {
  daemon_.terminate();
  daemon_.waitForFinished(5'000);
}

QDBusConnection PrivateBus::Connect(const QString& name) {
  return QDBusConnection::connectToBus(address_, name);
}
