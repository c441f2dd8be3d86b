// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "PeriodLog.h"

// The wall clock as the record of the user's days reads it: now, with the local time's offset
// from UTC then. The counting never reads it; only the rows' start, end and day do.
Instant WallClockNow();

// Tests set the clock; an empty function goes back to the system's. Returns the one before.
std::function<Instant()> SetWallClock(std::function<Instant()> clock);
