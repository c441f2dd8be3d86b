// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include "EventDispatch.h"

namespace {
// Shared by all timers and read when one is enabled; a clock already running is not stopped.
bool simulatedTime = false;
}

TTimer::TTimer(QObject* parent) : QObject(parent) {
  clock_.setTimerType(Qt::PreciseTimer);
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, [this] { DeliverTick(); });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (!enabled) {
    clock_.stop();
  } else if (!simulatedTime) {
    clock_.start();
  }
}

void TTimer::SetSimulatedTime(bool simulated) {
  simulatedTime = simulated;
}

void TTimer::DeliverTick() {
  // Ticks delivered by hand pass this check too: a disabled timer, or one without a handler, drops
  // them.
  if (enabled_ && OnTimer) {
    Dispatch(OnTimer);
  }
}
