// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/StatusAdaptor.h"

#include <algorithm>

StatusAdaptor::StatusAdaptor(QObject* object, Signal signal, int minimumGapMs)
    : QDBusAbstractAdaptor(object),
      signal_(std::move(signal)),
      minimumGapMs_(minimumGapMs),
      flush_(new QTimer(this)) {
  // Properties are read by whoever asks; only changes are signalled.
  setAutoRelaySignals(false);
  flush_->setSingleShot(true);
  flush_->setTimerType(Qt::PreciseTimer);
  connect(flush_, &QTimer::timeout, this, [this] { Flush(); });
}

void StatusAdaptor::SetSource(Source source) {
  source_ = std::move(source);
  published_ = Properties(Current());
}

SessionStatus StatusAdaptor::Current() const {
  return source_ ? source_() : SessionStatus{};
}

QVariantMap StatusAdaptor::Properties(const SessionStatus& status) {
  return {
      {QStringLiteral("Status"), status.status},
      {QStringLiteral("Clock"), status.clock},
      {QStringLiteral("SessionNumber"), status.sessionNumber},
      {QStringLiteral("RepeatCount"), status.repeatCount},
      {QStringLiteral("WorkThisRun"), status.workThisRun},
      {QStringLiteral("WorkToDate"), status.workToDate},
      {QStringLiteral("WorkThisRunSeconds"), status.workThisRunSeconds},
      {QStringLiteral("WorkToDateSeconds"), status.workToDateSeconds},
      {QStringLiteral("Running"), status.running},
  };
}

void StatusAdaptor::Changed() {
  if (!source_ || flush_->isActive()) {
    return;
  }
  // Everything that one handler changes goes out together, once it has returned.
  qint64 wait = 0;
  if (sinceSignal_.isValid()) {
    wait = std::max<qint64>(0, minimumGapMs_ - sinceSignal_.elapsed());
  }
  flush_->start(static_cast<int>(wait));
}

void StatusAdaptor::Flush() {
  const QVariantMap now = Properties(Current());
  QVariantMap changed;
  for (auto property = now.cbegin(); property != now.cend(); ++property) {
    if (published_.value(property.key()) != property.value()) {
      changed.insert(property.key(), property.value());
    }
  }
  published_ = now;
  if (changed.isEmpty()) {
    return;
  }
  signal_(changed);
  sinceSignal_.start();
}
