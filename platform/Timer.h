// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A one-second timer. Enabling a stopped timer starts a full interval; enabling a running
// one changes nothing; a stopped timer delivers no further tick.
class TTimer : public QObject {
 public:
  explicit TTimer(QObject* parent);

  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Tests run time themselves: the timer keeps its enabled state but the clock is left
  // stopped, and a test delivers each tick.
  static void SetSimulatedTime(bool simulated);
  void DeliverTick();

  int IntervalMs() const { return clock_.interval(); }
  int RemainingMs() const { return clock_.remainingTime(); }

 private:
  QTimer clock_;
  bool enabled_ = false;
};
