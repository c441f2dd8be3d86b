#include "PrivateBus.h"

#include <QFile>

PrivateBus::PrivateBus() {
  const QString config = folder_.path() + "/bus.conf";
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) {
    return;
  }
  file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                 .arg(folder_.path())
                 .toUtf8());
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
