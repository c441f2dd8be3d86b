// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/StatusAdaptor.h"

#include <QCoreApplication>

// Keeps the current session state beside the one last told, and signals the difference between
// them. Publish replaces the current state, then calls Tell at once or leaves that to the gap
// timer, whose timeout tells whatever is current by then. The list of watched connections decides
// whether a change in the counts alone is worth a signal. Publish does nothing before Start or
// after Stop.
StatusAdaptor::StatusAdaptor(QObject* object, Signal signal, QDBusConnection bus, int minimumGapMs)
    : QDBusAbstractAdaptor(object),
      signal_(std::move(signal)),
      minimumGapMs_(minimumGapMs),
      gapEnd_(new QTimer(this)),
      bus_(std::move(bus)),
      watchers_(new QDBusServiceWatcher(this)) {
  watchers_->setConnection(bus_);
  watchers_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  // Properties are read by whoever asks; only changes are signalled.
  setAutoRelaySignals(false);
  gapEnd_->setSingleShot(true);
  gapEnd_->setTimerType(Qt::PreciseTimer);
  connect(gapEnd_, &QTimer::timeout, this, [this] { Tell(); });
  connect(watchers_, &QDBusServiceWatcher::serviceUnregistered, this,
          [this](const QString& gone) { watchers_->removeWatchedService(gone); });
}

int StatusAdaptor::Watchers() const {
  return static_cast<int>(watchers_->watchedServices().size());
}

void StatusAdaptor::Watch(const QDBusMessage& message) {
  const QString watcher = message.service();
  // A connection that calls Watch again takes no second place towards the limit.
  if (watchers_->watchedServices().contains(watcher)) {
    return;
  }
  if (Watchers() >= kMostWatchers) {
    bus_.send(message.createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
        QCoreApplication::translate("StatusAdaptor", "Too many clients watch already")));
    return;
  }
  watchers_->addWatchedService(watcher);
  if (todayWanted_) {
    todayWanted_();
  }
}

int StatusAdaptor::TodayWorkSeconds() const {
  if (todayWanted_) {
    todayWanted_();
  }
  // Read only after the callback has returned, so that figures published from inside it are in the
  // answer.
  return current_.todayWorkSeconds;
}

int StatusAdaptor::TodayBreakSeconds() const {
  if (todayWanted_) {
    todayWanted_();
  }
  return current_.todayBreakSeconds;
}

void StatusAdaptor::Start(const SessionStatus& status) {
  serving_ = true;
  current_ = status;
  told_ = status;
}

// Stopping the timer keeps a held-back change from being told later. Both states are cleared
// without a signal, and the watchers stay registered for a later Start.
void StatusAdaptor::Stop() {
  serving_ = false;
  gapEnd_->stop();
  current_ = {};
  told_ = {};
}

void StatusAdaptor::Publish(const SessionStatus& status) {
  if (!serving_) {
    return;
  }
  current_ = status;
  // The running timer will tell the newest state, so storing it is enough.
  if (gapEnd_->isActive()) {
    return;
  }
  if (sinceSignal_.isValid() && sinceSignal_.elapsed() < minimumGapMs_) {
    // Waits for the rest of the gap: with a gap of 950 ms and the last signal 300 ms ago, the
    // timer runs for 650 ms.
    gapEnd_->start(static_cast<int>(minimumGapMs_ - sinceSignal_.elapsed()));
    return;
  }
  Tell();
}

void StatusAdaptor::Tell() {
  // told_ is left alone here, so unseen counts add up: if the clock moves three times and then the
  // phase changes, that one signal carries the phase and the latest clock.
  if (Watchers() == 0 && !MoreThanACountChanged()) {
    return;  // told with the next change that someone sees
  }
  const QVariantMap changed = Differences(told_, current_);
  told_ = current_;
  // A value that changed and changed back within the gap leaves nothing to tell, and the gap is
  // not started anew.
  if (changed.isEmpty()) {
    return;
  }
  signal_(changed);
  sinceSignal_.start();
}

// Puts the told counts into a copy of the current state, so that only the other fields can make
// the two differ. A new field that changes every second must be added here, or it would be
// signalled each second with nobody watching.
bool StatusAdaptor::MoreThanACountChanged() const {
  SessionStatus countsAsTold = current_;
  countsAsTold.clock = told_.clock;
  countsAsTold.workThisRun = told_.workThisRun;
  countsAsTold.workToDate = told_.workToDate;
  countsAsTold.workThisRunSeconds = told_.workThisRunSeconds;
  countsAsTold.workToDateSeconds = told_.workToDateSeconds;
  countsAsTold.todayWorkSeconds = told_.todayWorkSeconds;
  countsAsTold.todayBreakSeconds = told_.todayBreakSeconds;
  return countsAsTold != told_;
}

// A new field needs its line here under its exact property name: Tell overwrites told_ afterwards,
// so a field left out would never be signalled.
QVariantMap StatusAdaptor::Differences(const SessionStatus& before, const SessionStatus& now) {
  QVariantMap changed;
  auto compare = [&changed](const char* name, const auto& earlier, const auto& later) {
    if (earlier != later) {
      changed.insert(QLatin1String(name), later);
    }
  };
  compare("Status", before.status, now.status);
  compare("Clock", before.clock, now.clock);
  compare("Phase", before.phase, now.phase);
  compare("SessionNumber", before.sessionNumber, now.sessionNumber);
  compare("RepeatCount", before.repeatCount, now.repeatCount);
  compare("WorkThisRun", before.workThisRun, now.workThisRun);
  compare("WorkToDate", before.workToDate, now.workToDate);
  compare("WorkThisRunSeconds", before.workThisRunSeconds, now.workThisRunSeconds);
  compare("WorkToDateSeconds", before.workToDateSeconds, now.workToDateSeconds);
  compare("TodayWorkSeconds", before.todayWorkSeconds, now.todayWorkSeconds);
  compare("TodayBreakSeconds", before.todayBreakSeconds, now.todayBreakSeconds);
  compare("Running", before.running, now.running);
  return changed;
}
