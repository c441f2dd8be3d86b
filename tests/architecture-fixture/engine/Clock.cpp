// SPDX-License-Identifier: GPL-3.0-or-later
// A stale tree for the architecture check. The engine reads the clock here, which it must not.
#include <chrono>

#include "Clock.h"

// Renamed() was once this function's name; a comment that still says it defines nothing.
int Counted() {
  return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
}
