// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/BusClient.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QStringList>

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Drops a message only when it is a warning and starts with this text; the rest goes to the
// handler that was installed before, or to Qt's own output when there is none.
void DropErrorReplyNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg &&
      text.startsWith(QLatin1String("Trying to construct an instance of an invalid type"))) {
    return;
  }
  if (previousMessageHandler != nullptr) {
    previousMessageHandler(type, context, text);
  } else {
    qt_message_output(type, context, text);
  }
}

const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");

// Failures of Call are built here, so their reason has always passed through Printable.
BusClient::Answer Failed(BusClient::Answer::Kind kind, const QString& reason) {
  BusClient::Answer answer;
  answer.kind = kind;
  answer.reason = BusClient::Printable(reason);
  return answer;
}

}  // namespace

void BusClient::QuietenQtErrorReplyNoise() {
  previousMessageHandler = qInstallMessageHandler(DropErrorReplyNoise);
}

// Cuts twice: first by UTF-16 units, which bounds the conversion, then by bytes, since one unit
// can take up to three bytes in UTF-8.
std::string BusClient::Printable(const QString& text) {
  const auto limit = static_cast<qsizetype>(BusTextLimit);
  std::string printable = text.left(limit).toStdString();
  bool shortened = text.size() > limit;
  if (printable.size() > BusTextLimit) {
    // Steps back while the first byte to be cut continues a character. With a limit of 5, "abcdé"
    // has 6 bytes; byte 5 is the second half of "é", so end drops to 4 and "abcd" remains.
    std::size_t end = BusTextLimit;
    while (end > 0 && (static_cast<unsigned char>(printable[end]) & 0xc0) == 0x80) {
      --end;  // not in the middle of a character
    }
    printable.resize(end);
    shortened = true;
  }
  for (char& c : printable) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      c = '?';
    }
  }
  // The dots come on top of the limit.
  return shortened ? printable + "..." : printable;
}

BusClient::BusClient(QDBusConnection bus, int timeLimitMs)
    : bus_(std::move(bus)), timeLimitMs_(timeLimitMs) {}

BusClient::Answer BusClient::Activate() {
  return Call(kApplicationInterface, QStringLiteral("Activate"), {QVariantMap()});
}

// The parameter list stays empty because ApplicationAdaptor refuses a call that carries one.
BusClient::Answer BusClient::ActivateAction(const std::string& name) {
  return Call(kApplicationInterface, QStringLiteral("ActivateAction"),
              {QString::fromStdString(name), QVariantList(), QVariantMap()});
}

BusClient::Answer BusClient::Watch() {
  return Call(QString(StatusInterface), QStringLiteral("Watch"), {});
}

BusClient::Answer BusClient::ReadStatus() {
  return Call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
              {QString(StatusInterface)});
}

// Blocks until the reply, an error or the time limit, then sorts the outcome into an Answer: a
// reply is Done, and errors are told apart by their D-Bus name.
BusClient::Answer BusClient::Call(const QString& interface, const QString& method,
                                  const QVariantList& arguments) {
  using Kind = Answer::Kind;
  if (!bus_.isConnected()) {
    return Failed(Kind::NoCopy,
                  QCoreApplication::translate("BusClient", "there is no session bus"));
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QString(ApplicationId), QString(ApplicationObjectPath), interface, method);
  call.setArguments(arguments);
  // A command for a copy that does not run must not start one through the desktop's service
  // file.
  call.setAutoStartService(false);
  const QDBusMessage reply = bus_.call(call, QDBus::Block, timeLimitMs_);
  if (reply.type() == QDBusMessage::ReplyMessage) {
    Answer answer;
    answer.kind = Kind::Done;
    // A reply without values, as Activate gets, is still Done and leaves the properties empty.
    const QVariantList values = reply.arguments();
    if (!values.isEmpty()) {
      const QVariant value = values.front();
      // A map that comes over the bus arrives still packed in a QDBusArgument and has to be
      // streamed out; one that is already a QVariantMap is taken as it is.
      if (value.canConvert<QDBusArgument>()) {
        value.value<QDBusArgument>() >> answer.properties;
      } else if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        answer.properties = value.toMap();
      }
    }
    return answer;
  }
  const QString error = reply.errorName();
  if (error == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
      error == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")) {
    return Failed(Kind::NoCopy, reply.errorMessage());
  }
  // ApplicationAdaptor puts this prefix before "NotAvailable" when a known action cannot run now.
  if (error.startsWith(QString(ApplicationErrorPrefix))) {
    return Failed(Kind::Refused, reply.errorMessage());
  }
  // Timeouts end here, and so does the InvalidArgs error that ApplicationAdaptor sends for an
  // unknown action name.
  return Failed(Kind::NoAnswer, reply.errorMessage());
}
