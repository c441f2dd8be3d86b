// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>

// What a panel shows of the session.
struct SessionStatus {
  QString status;  // the status word, in the user's language
  QString clock;   // the clock's text
  QString phase;   // a fixed word for the phase, never translated
  int sessionNumber = 0;
  int repeatCount = 0;
  QString workThisRun;  // as the status line shows the totals
  QString workToDate;
  int workThisRunSeconds = 0;
  int workToDateSeconds = 0;
  // What today holds, earlier runs included: work with bonus time, and breaks.
  int todayWorkSeconds = 0;
  int todayBreakSeconds = 0;
  bool running = false;  // a period is being counted
  friend bool operator==(const SessionStatus&, const SessionStatus&) = default;
};

// The session's state as read-only properties (org.pacequill.Pacequill1), so that a panel
// shows it without asking again and again. The program publishes the state each time it
// shows it; what changed is told at once by one PropertiesChanged, which carries only the
// properties that changed since the last one. The counts that change every second while a
// period is counted (the clock, the totals of work and today's figures) are told each second only
// while a client watches (its connection called Watch and is still on the bus): nobody else sees
// them. A change of the phase, the status word or the session is told to everyone, with the
// counts as they stand; while nothing runs nothing is sent. A flood of changes (commands given
// faster than the eye follows) is told at most once per gap, the last state included.
class StatusAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.pacequill.Pacequill1")
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QString Clock READ Clock)
  Q_PROPERTY(QString Phase READ Phase)
  Q_PROPERTY(int SessionNumber READ SessionNumber)
  Q_PROPERTY(int RepeatCount READ RepeatCount)
  Q_PROPERTY(QString WorkThisRun READ WorkThisRun)
  Q_PROPERTY(QString WorkToDate READ WorkToDate)
  Q_PROPERTY(int WorkThisRunSeconds READ WorkThisRunSeconds)
  Q_PROPERTY(int WorkToDateSeconds READ WorkToDateSeconds)
  Q_PROPERTY(int TodayWorkSeconds READ TodayWorkSeconds)
  Q_PROPERTY(int TodayBreakSeconds READ TodayBreakSeconds)
  Q_PROPERTY(bool Running READ Running)

 public:
  // Sends the properties that changed, with their new values.
  using Signal = std::function<void(const QVariantMap& changed)>;

  // Two signals are at least `minimumGapMs` apart. It is a little under a second, so that a
  // tick that comes a fraction early is not held back, which would wake the program twice.
  // Watchers are followed on `bus`.
  StatusAdaptor(QObject* object, Signal signal, QDBusConnection bus, int minimumGapMs = 950);

  // At most this many connections watch at once; a further one is refused.
  static constexpr int kMostWatchers = 64;
  int Watchers() const;

  // The session as it stands when the program begins to serve: the properties read it, and
  // later changes are told against it.
  void Start(const SessionStatus& status);
  // The session as it stands now.
  void Publish(const SessionStatus& status);
  // Today's figures are read from the record of the user's days only once somebody asks for
  // them: a client that reads them or watches calls this first, so that the program can
  // publish them before they are answered.
  void SetTodayWanted(std::function<void()> wanted) { todayWanted_ = std::move(wanted); }

  // No session any more: the properties read their defaults, and nothing more is told.
  void Stop();

  QString Status() const { return current_.status; }
  QString Clock() const { return current_.clock; }
  QString Phase() const { return current_.phase; }
  int SessionNumber() const { return current_.sessionNumber; }
  int RepeatCount() const { return current_.repeatCount; }
  QString WorkThisRun() const { return current_.workThisRun; }
  QString WorkToDate() const { return current_.workToDate; }
  int WorkThisRunSeconds() const { return current_.workThisRunSeconds; }
  int WorkToDateSeconds() const { return current_.workToDateSeconds; }
  int TodayWorkSeconds() const;
  int TodayBreakSeconds() const;
  bool Running() const { return current_.running; }

  // The properties that differ between two states, with the later values.
  static QVariantMap Differences(const SessionStatus& before, const SessionStatus& now);

 public slots:
  // The caller's connection is told of every change, the clock's each second included, for as
  // long as it stays on the bus.
  void Watch(const QDBusMessage& message);

 private:
  void Tell();
  // Whether what changed since the last signal is more than the counts of a second.
  bool MoreThanACountChanged() const;

  Signal signal_;
  int minimumGapMs_;
  bool serving_ = false;
  SessionStatus current_;
  SessionStatus told_;
  QTimer* gapEnd_;
  QElapsedTimer sinceSignal_;
  QDBusConnection bus_;
  QDBusServiceWatcher* watchers_;
  std::function<void()> todayWanted_;
};
