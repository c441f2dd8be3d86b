// SPDX-License-Identifier: GPL-3.0-or-later
// A hostile client of the program on the session bus, for the end-to-end tests.
//
//   bus-pest silent COUNT SECONDS   opens COUNT connections to the bus that say nothing, and
//                                   keeps them open for SECONDS
//   bus-pest wrong ROUNDS RATE      calls every method of the program with wrong arguments,
//                                   ROUNDS times, RATE calls a second, without waiting for
//                                   the answers; then waits for them all
//   bus-pest squat STATUS SECONDS   owns the program's name and exports nothing (calls get the
//                                   bus library's errors), for SECONDS; with STATUS text,
//                                   its Status property answers that text instead
//   bus-pest bulky MEGABYTES        activates the program with that much platform data, in
//                                   many short strings, and waits for the answer
//
// `wrong` fails unless every call was answered, each with an error, and prints how many.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.pacequill.Pacequill");
const QString kPath = QStringLiteral("/org/pacequill/Pacequill");
const QString kApplication = QStringLiteral("org.freedesktop.Application");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.pacequill.Pacequill1");

QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments,
                  const QString& path = kPath) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
  call.setArguments(arguments);
  call.setAutoStartService(false);
  return call;
}

// Each is refused: a wrong signature, a wrong value, a method or object that is not there.
std::vector<QDBusMessage> WrongCalls() {
  const QVariantMap none;
  const QString huge(100'000, QLatin1Char('x'));
  return {
      Call(kApplication, "Activate", {}),
      Call(kApplication, "Activate", {QStringLiteral("show-window")}),
      Call(kApplication, "Activate", {42}),
      Call(kApplication, "ActivateAction", {}),
      Call(kApplication, "ActivateAction", {QStringLiteral("start-work")}),
      Call(kApplication, "ActivateAction", {42, QVariantList(), none}),
      Call(kApplication, "ActivateAction",
           {QStringLiteral("no-such-action"), QVariantList(), none}),
      Call(kApplication, "ActivateAction", {QString(), QVariantList(), none}),
      Call(kApplication, "ActivateAction", {huge, QVariantList(), none}),
      Call(kApplication, "ActivateAction",
           {QStringLiteral("start-work"), QVariantList{QVariant(1)}, none}),
      Call(kApplication, "ActivateAction",
           {QStringLiteral("exit"), QVariantList{QVariant(QStringLiteral("now"))}, none}),
      Call(kApplication, "Open", {QStringList{QStringLiteral("file:///etc/passwd")}, none}),
      Call(kApplication, "Open", {QStringLiteral("file:///etc/passwd")}),
      Call(kApplication, "Quit", {}),
      Call(kProperties, "Get", {kStatus, QStringLiteral("NoSuchProperty")}),
      Call(kProperties, "Get", {QStringLiteral("no.such.Interface"), QStringLiteral("Status")}),
      Call(kProperties, "Get", {kStatus}),
      Call(kProperties, "Set",
           {kStatus, QStringLiteral("Status"), QVariant::fromValue(QDBusVariant(huge))}),
      Call(kProperties, "Set",
           {kStatus, QStringLiteral("Running"), QVariant::fromValue(QDBusVariant(true))}),
      Call(kProperties, "GetAll", {42}),
      Call(kStatus, "Status", {}),
      Call(kApplication, "Activate", {none}, QStringLiteral("/org/pacequill/Elsewhere")),
  };
}

int Silent(int count, int seconds) {
  std::vector<QDBusConnection> connections;
  for (int i = 0; i < count; ++i) {
    QDBusConnection connection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString("silent-%1").arg(i));
    if (!connection.isConnected()) {
      std::fprintf(stderr, "bus-pest: connection %d failed\n", i);
      return 1;
    }
    connections.push_back(connection);
  }
  std::printf("bus-pest: %d silent connections\n", count);
  std::fflush(stdout);
  QThread::sleep(seconds);
  return 0;
}

int Wrong(int rounds, int rate) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "bus-pest: no session bus\n");
    return 1;
  }
  const std::vector<QDBusMessage> calls = WrongCalls();
  int answered = 0;
  int errors = 0;
  int sent = 0;
  QElapsedTimer clock;
  clock.start();
  for (int round = 0; round < rounds; ++round) {
    for (const QDBusMessage& call : calls) {
      // Spread the calls evenly at the rate asked for.
      while (clock.elapsed() * rate < qint64{sent} * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      }
      auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10'000));
      QObject::connect(
          watcher, &QDBusPendingCallWatcher::finished, [&](QDBusPendingCallWatcher* w) {
            ++answered;
            if (w->isError()) {
              ++errors;
            } else {
              std::fprintf(stderr, "bus-pest: accepted: %s.%s\n",
                           qPrintable(w->reply().interface()), qPrintable(w->reply().member()));
            }
            w->deleteLater();
          });
      ++sent;
    }
  }
  QElapsedTimer waiting;
  waiting.start();
  while (answered < sent && waiting.elapsed() < 15'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  std::printf("bus-pest: %d wrong calls in %.1f s, %d answered, %d with an error\n", sent,
              clock.elapsed() / 1000.0, answered, errors);
  return answered == sent && errors == sent ? 0 : 1;
}

// Holds the name, and answers every call at its path with a Status of its own (Qt answers
// the properties interface of an ordinary object itself).
class Squatter : public QDBusVirtualObject {
 public:
  explicit Squatter(QString status) : status_(std::move(status)) {}
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QVariantMap properties{{QStringLiteral("Status"), status_},
                                 {QStringLiteral("Clock"), status_}};
    connection.send(message.createReply(QVariant::fromValue(properties)));
    return true;
  }

 private:
  QString status_;
};

int Squat(const QString& status, int seconds) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  Squatter squatter(status);
  if (!status.isEmpty()) {
    bus.registerVirtualObject(kPath, &squatter);
  }
  if (!bus.registerService(kService)) {
    std::fprintf(stderr, "bus-pest: the name could not be had\n");
    return 1;
  }
  std::printf("bus-pest: owns the name\n");
  std::fflush(stdout);
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
  return QCoreApplication::exec();
}

int Bulky(int megabytes) {
  // Strings of 40 characters, each some 60 bytes on the bus.
  QStringList pieces;
  const QString piece(40, QLatin1Char('s'));
  for (int i = 0; i < megabytes * (1 << 20) / 60; ++i) {
    pieces << piece;
  }
  const QVariantMap data{{QStringLiteral("bulk"), pieces}};
  const QDBusMessage reply = QDBusConnection::sessionBus().call(
      Call(kApplication, "Activate", {data}), QDBus::Block, 30'000);
  std::printf("bus-pest: %d MB sent, answered %s\n", megabytes,
              reply.type() == QDBusMessage::ReplyMessage ? "done" : qPrintable(reply.errorName()));
  return reply.type() == QDBusMessage::ErrorMessage ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 4 && arguments[1] == "silent") {
    return Silent(arguments[2].toInt(), arguments[3].toInt());
  }
  if (arguments.size() == 4 && arguments[1] == "wrong") {
    return Wrong(arguments[2].toInt(), std::max(1, arguments[3].toInt()));
  }
  if (arguments.size() == 4 && arguments[1] == "squat") {
    return Squat(arguments[2], arguments[3].toInt());
  }
  if (arguments.size() == 3 && arguments[1] == "bulky") {
    return Bulky(arguments[2].toInt());
  }
  std::fprintf(stderr,
               "usage: bus-pest silent COUNT SECONDS | wrong ROUNDS RATE | squat STATUS SECONDS "
               "| bulky MEGABYTES\n");
  return 2;
}
