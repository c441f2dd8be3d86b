// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/DesktopNotices.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>

namespace {

const QString kServerName = QStringLiteral("org.freedesktop.Notifications");
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kServerInterface = QStringLiteral("org.freedesktop.Notifications");

DesktopNotices* inUse = nullptr;

QDBusMessage ServerCall(const QString& destination, const QString& method) {
  return QDBusMessage::createMethodCall(destination, kServerPath, kServerInterface, method);
}

// The key by which the server tells which answer was chosen. "default", the protocol's key
// for a click on the notice itself, is never one of them: such a click answers nothing.
QString KeyOf(int answer) {
  return QStringLiteral("answer-%1").arg(answer);
}

// A server that takes markup in a notice's text would read "<" and "&" as markup.
QString AsMarkup(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  return escaped;
}

bool Carries(const QDBusMessage& message, const char* signature) {
  return message.type() != QDBusMessage::ErrorMessage && message.signature() == signature;
}

}  // namespace

DesktopNotices::DesktopNotices(QDBusConnection bus, QString programName, QObject* parent,
                               int timeLimitMs)
    : QObject(parent),
      bus_(std::move(bus)),
      programName_(std::move(programName)),
      timeLimitMs_(timeLimitMs) {
  if (!bus_.isConnected()) {
    return;
  }
  // From any sender: the bus would otherwise be asked, and waited for, who owns the server's
  // name. Each signal is checked against the server that showed the notice instead.
  bus_.connect(QString(), kServerPath, kServerInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(ActionInvoked(QDBusMessage)));
  bus_.connect(QString(), kServerPath, kServerInterface, QStringLiteral("NotificationClosed"), this,
               SLOT(NotificationClosed(QDBusMessage)));
  auto* owner =
      new QDBusServiceWatcher(kServerName, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(
      owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
      [this](const QString&, const QString& oldOwner, const QString&) { ServerChanged(oldOwner); });
}

DesktopNotices* DesktopNotices::Use(DesktopNotices* notices) {
  DesktopNotices* previous = inUse;
  inUse = notices;
  return previous;
}

DesktopNotices* DesktopNotices::InUse() {
  return inUse;
}

DesktopNotices::Handle DesktopNotices::Send(Notice notice, Answered answered) {
  if (!bus_.isConnected()) {
    return 0;
  }
  const Handle handle = ++last_;
  Sent& sent = sent_[handle];
  sent.notice = std::move(notice);
  sent.answered = std::move(answered);
  // Asked for each notice: the server may have been replaced since the last one (a restarted
  // one, another desktop's), and a notice comes at most once a minute.
  Ask(ServerCall(kServerName, QStringLiteral("GetCapabilities")), handle,
      &DesktopNotices::CapabilitiesAnswered);
  return handle;
}

void DesktopNotices::Ask(const QDBusMessage& call, Handle handle, Continuation then) {
  auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, timeLimitMs_), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this,
          [this, handle, then](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            (this->*then)(handle, *finished);
          });
}

void DesktopNotices::CapabilitiesAnswered(Handle handle, const QDBusPendingCallWatcher& call) {
  const auto it = sent_.find(handle);
  if (it == sent_.end()) {
    return;
  }
  Sent& sent = it->second;
  const QDBusMessage reply = call.reply();
  if (sent.withdrawn || !Carries(reply, "as")) {
    sent_.erase(it);  // no server, or one that did not answer in time: no notice
    return;
  }
  const QStringList capabilities = reply.arguments().front().toStringList();
  QStringList actions;
  if (capabilities.contains(QStringLiteral("actions"))) {
    for (int answer = 0; answer < sent.notice.answers.size(); ++answer) {
      actions << KeyOf(answer) << sent.notice.answers[answer];
    }
  }
  const QVariantMap hints{
      // The desktop's settings for this program (and whether it may disturb) are found by it.
      {QStringLiteral("desktop-entry"), QString(ApplicationId)},
      {QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(sent.notice.urgency))},
      {QStringLiteral("suppress-sound"), sent.notice.soundOfItsOwn},
  };
  QDBusMessage notify = ServerCall(kServerName, QStringLiteral("Notify"));
  notify << programName_ << uint{0} << QString(ApplicationId) << programName_
         << (capabilities.contains(QStringLiteral("body-markup")) ? AsMarkup(sent.notice.text)
                                                                  : sent.notice.text)
         << actions << hints << int{-1};  // the server's own time on the screen
  sent.stage = Sent::Stage::Notifying;
  Ask(notify, handle, &DesktopNotices::NotifyAnswered);
}

void DesktopNotices::NotifyAnswered(Handle handle, const QDBusPendingCallWatcher& call) {
  const auto it = sent_.find(handle);
  if (it == sent_.end()) {
    return;
  }
  Sent& sent = it->second;
  const QDBusMessage reply = call.reply();
  if (!Carries(reply, "u")) {
    sent_.erase(it);
    return;
  }
  // The reply comes from the unique name of the program that owned the server's name then.
  const uint id = reply.arguments().front().toUInt();
  if (sent.withdrawn) {
    Close(reply.service(), id);
    sent_.erase(it);
    return;
  }
  sent.stage = Sent::Stage::Shown;
  sent.server = reply.service();
  sent.id = id;
}

void DesktopNotices::Withdraw(Handle handle) {
  const auto it = sent_.find(handle);
  if (it == sent_.end()) {
    return;
  }
  Sent& sent = it->second;
  if (sent.stage != Sent::Stage::Shown) {
    sent.withdrawn = true;  // closed as soon as the server tells its number
    sent.answered = nullptr;
    return;
  }
  Close(sent.server, sent.id);
  sent_.erase(it);
}

void DesktopNotices::Close(const QString& server, uint id) {
  QDBusMessage close = ServerCall(server, QStringLiteral("CloseNotification"));
  close << id;
  // Nothing waits for the reply: the notice may have gone meanwhile, and then the server
  // answers with an error.
  bus_.asyncCall(close, timeLimitMs_);
}

std::map<DesktopNotices::Handle, DesktopNotices::Sent>::iterator DesktopNotices::ShownBy(
    const QDBusMessage& signal) {
  const uint id = signal.arguments().front().toUInt();
  return std::find_if(sent_.begin(), sent_.end(), [&](const auto& entry) {
    const Sent& sent = entry.second;
    return sent.stage == Sent::Stage::Shown && sent.id == id && sent.server == signal.service();
  });
}

void DesktopNotices::ActionInvoked(const QDBusMessage& signal) {
  if (!Carries(signal, "us")) {
    return;
  }
  const auto it = ShownBy(signal);
  if (it == sent_.end() || it->second.chosen >= 0) {
    return;
  }
  const QString key = signal.arguments().at(1).toString();
  for (int answer = 0; answer < it->second.notice.answers.size(); ++answer) {
    if (key == KeyOf(answer)) {
      it->second.chosen = answer;
      // Not from within the bus's signal: the answer may close what sent the notice.
      QTimer::singleShot(0, this, [this, handle = it->first] { Deliver(handle); });
      return;
    }
  }
}

void DesktopNotices::Deliver(Handle handle) {
  const auto it = sent_.find(handle);
  if (it == sent_.end()) {
    return;  // withdrawn meanwhile
  }
  const Answered answered = std::move(it->second.answered);
  const int chosen = it->second.chosen;
  // Some servers (dunst) leave a notice on the screen after its action was chosen; the
  // question is settled, so it goes.
  Close(it->second.server, it->second.id);
  sent_.erase(it);
  if (answered) {
    answered(chosen);
  }
}

void DesktopNotices::NotificationClosed(const QDBusMessage& signal) {
  if (!Carries(signal, "uu")) {
    return;
  }
  const auto it = ShownBy(signal);
  // Closed after an answer was chosen there: that answer still counts.
  if (it != sent_.end() && it->second.chosen < 0) {
    sent_.erase(it);
  }
}

void DesktopNotices::ServerChanged(const QString& oldOwner) {
  std::erase_if(sent_, [&oldOwner](const auto& entry) {
    const Sent& sent = entry.second;
    return sent.stage == Sent::Stage::Shown && sent.server == oldOwner && sent.chosen < 0;
  });
}
