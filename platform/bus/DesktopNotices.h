// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "bus/SessionBus.h"

class QDBusMessage;
class QDBusPendingCallWatcher;

// How pressing a notice is, in the notification protocol's own values: a server shows a
// critical notice also while its user asked not to be disturbed, and may keep it on the
// screen until it is dismissed.
enum class NoticeUrgency : unsigned char { Low = 0, Normal = 1, Critical = 2 };

// A question for the desktop's notification server: the text, and the answers that the
// server offers as the notice's buttons (only where it shows buttons at all).
struct Notice {
  QString text;
  QStringList answers;
  NoticeUrgency urgency = NoticeUrgency::Normal;
  // The program plays a sound of its own for it: a server that would play one keeps quiet.
  bool soundOfItsOwn = false;
};

// Notices through the desktop's own notification server (org.freedesktop.Notifications),
// so that they look as every other program's do and the desktop's settings for this program
// and its do-not-disturb apply. Nothing here waits: every call is made asynchronously, with a
// time limit, and a bus without a server, a server that offers no buttons or one that does
// not answer leave the program as it was without notices.
//
// An answer is taken only from the program that owns the server's name at the time: any
// other program on the bus can send the same signals.
class DesktopNotices : public QObject {
  Q_OBJECT

 public:
  using Answered = std::function<void(int answer)>;
  using Handle = quint64;

  // `programName` is shown as the sender of each notice.
  DesktopNotices(QDBusConnection bus, QString programName, QObject* parent = nullptr,
                 int timeLimitMs = BusCallTimeLimitMs);

  // Sends the notice once the server has told what it can show. When its user chooses one of
  // the answers, `answered` is called with its place in `notice.answers`, from the event loop,
  // at most once, and never after Withdraw.
  Handle Send(Notice notice, Answered answered);
  // The question was settled elsewhere: the notice goes, also one that is still on its way.
  // A notice that the user closed or answered is gone already; nothing is sent for it.
  void Withdraw(Handle handle);

  // The notices that this process sends, or none (nullptr): without a session bus, and in
  // tests that bring a server of their own. Returns the ones that were in use.
  static DesktopNotices* Use(DesktopNotices* notices);
  static DesktopNotices* InUse();

 private slots:
  // The server's signals, from whichever program sent them.
  void ActionInvoked(const QDBusMessage& signal);
  void NotificationClosed(const QDBusMessage& signal);

 private:
  struct Sent {
    Notice notice;
    Answered answered;
    enum class Stage { AskingCapabilities, Notifying, Shown } stage = Stage::AskingCapabilities;
    bool withdrawn = false;  // while a call for it is still on its way
    QString server;          // the unique name of the server that showed it
    uint id = 0;             // the server's number for it
    int chosen = -1;         // the answer that its user chose, until it is delivered
  };

  using Continuation = void (DesktopNotices::*)(Handle, const QDBusPendingCallWatcher&);
  // Makes the call without waiting; `then` goes on with its reply, or its error.
  void Ask(const QDBusMessage& call, Handle handle, Continuation then);
  void CapabilitiesAnswered(Handle handle, const QDBusPendingCallWatcher& call);
  void NotifyAnswered(Handle handle, const QDBusPendingCallWatcher& call);
  void Deliver(Handle handle);
  void Close(const QString& server, uint id);
  // Another program serves notices now (or none): the notices of the one before are gone.
  void ServerChanged(const QString& oldOwner);
  // The notice that this signal is about, when its sender is the server that showed it.
  std::map<Handle, Sent>::iterator ShownBy(const QDBusMessage& signal);

  QDBusConnection bus_;
  QString programName_;
  int timeLimitMs_;
  Handle last_ = 0;
  std::map<Handle, Sent> sent_;
};
