// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/StatusAdaptor.h"

StatusAdaptor::StatusAdaptor(QObject* object, Signal signal, int minimumGapMs)
    : QDBusAbstractAdaptor(object),
      signal_(std::move(signal)),
      minimumGapMs_(minimumGapMs),
      gapEnd_(new QTimer(this)) {
  // Properties are read by whoever asks; only changes are signalled.
  setAutoRelaySignals(false);
  gapEnd_->setSingleShot(true);
  gapEnd_->setTimerType(Qt::PreciseTimer);
  connect(gapEnd_, &QTimer::timeout, this, [this] { Tell(); });
}

void StatusAdaptor::Start(const SessionStatus& status) {
  serving_ = true;
  current_ = status;
  told_ = status;
}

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
  if (gapEnd_->isActive()) {
    return;
  }
  if (sinceSignal_.isValid() && sinceSignal_.elapsed() < minimumGapMs_) {
    gapEnd_->start(static_cast<int>(minimumGapMs_ - sinceSignal_.elapsed()));
    return;
  }
  Tell();
}

void StatusAdaptor::Tell() {
  const QVariantMap changed = Differences(told_, current_);
  told_ = current_;
  if (changed.isEmpty()) {
    return;
  }
  signal_(changed);
  sinceSignal_.start();
}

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
  compare("Running", before.running, now.running);
  return changed;
}
