// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>

// What a panel shows of the session.
struct SessionStatus {
  QString status;  // the status word
  QString clock;   // the clock's text
  int sessionNumber = 0;
  int repeatCount = 0;
  QString workThisRun;  // as the status line shows the totals
  QString workToDate;
  int workThisRunSeconds = 0;
  int workToDateSeconds = 0;
  bool running = false;  // a period is being counted
};

// The session's state as read-only properties (org.pacequill.Pacequill1), so that a panel
// shows it without asking again and again. Changes are told by PropertiesChanged, gathered
// into one signal: while a period is counted that is one a second, at each tick; while
// nothing runs nothing changes, so nothing is sent and no timer runs.
class StatusAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.pacequill.Pacequill1")
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QString Clock READ Clock)
  Q_PROPERTY(int SessionNumber READ SessionNumber)
  Q_PROPERTY(int RepeatCount READ RepeatCount)
  Q_PROPERTY(QString WorkThisRun READ WorkThisRun)
  Q_PROPERTY(QString WorkToDate READ WorkToDate)
  Q_PROPERTY(int WorkThisRunSeconds READ WorkThisRunSeconds)
  Q_PROPERTY(int WorkToDateSeconds READ WorkToDateSeconds)
  Q_PROPERTY(bool Running READ Running)

 public:
  using Source = std::function<SessionStatus()>;
  // Sends the properties that changed, with their new values.
  using Signal = std::function<void(const QVariantMap& changed)>;

  // Two signals are at least `minimumGapMs` apart. It is a little under a second, so that a
  // tick that comes a fraction early is not held back, which would wake the program twice.
  explicit StatusAdaptor(QObject* object, Signal signal, int minimumGapMs = 950);

  // From now on the properties read the source; what it shows now is what panels are told
  // changes against.
  void SetSource(Source source);
  // Something the properties show may have changed.
  void Changed();

  QString Status() const { return Current().status; }
  QString Clock() const { return Current().clock; }
  int SessionNumber() const { return Current().sessionNumber; }
  int RepeatCount() const { return Current().repeatCount; }
  QString WorkThisRun() const { return Current().workThisRun; }
  QString WorkToDate() const { return Current().workToDate; }
  int WorkThisRunSeconds() const { return Current().workThisRunSeconds; }
  int WorkToDateSeconds() const { return Current().workToDateSeconds; }
  bool Running() const { return Current().running; }

  static QVariantMap Properties(const SessionStatus& status);

 private:
  SessionStatus Current() const;
  void Flush();

  Source source_;
  Signal signal_;
  int minimumGapMs_;
  QVariantMap published_;
  QTimer* flush_;
  QElapsedTimer sinceSignal_;
};
