// SPDX-License-Identifier: GPL-3.0-or-later
#include "WallClock.h"

#include <QDateTime>

namespace {

std::function<Instant()>& Clock() {
  // Local to the function, so it is constructed at the first use, whatever the order of static
  // initialisation.
  static std::function<Instant()> clock;
  return clock;
}

}  // namespace

Instant WallClockNow() {
  if (Clock()) {
    return Clock()();
  }
  const QDateTime now = QDateTime::currentDateTime();
  return {now.toSecsSinceEpoch(), now.offsetFromUtc()};
}

std::function<Instant()> SetWallClock(std::function<Instant()> clock) {
  // A moved-from function has an unspecified state, so the assignment below must follow.
  std::function<Instant()> previous = std::move(Clock());
  Clock() = std::move(clock);
  return previous;
}
