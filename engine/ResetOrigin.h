// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "StatusWord.h"

// The state in which Reset was given, kept while its warning waits for an answer.
enum ResetOriginValue : int32_t {
  ResetNotPending = 0,
  ResetFromPaused = 1,
  ResetFromReady = 2,
  ResetFromRunning = 3,
  ResetFromBackToWork = 4,
  ResetFromBreakTime = 5,
  ResetFromClickApply = 6,
};

// Tells the state from what the status word says. A word that names no resting state is a
// running period, which Reset holds before it asks.
ResetOriginValue ResetOriginOf(std::optional<StatusWord> word);
