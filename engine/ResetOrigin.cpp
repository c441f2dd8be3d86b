// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResetOrigin.h"

// Maps the status word to the origin kept while the warning waits: five resting words have their
// own, while the three counting words, or no word, give ResetFromRunning, on which btnResetClick
// presses Pause.
ResetOriginValue ResetOriginOf(std::optional<StatusWord> word) {
  if (!word) {
    return ResetFromRunning;
  }
  switch (*word) {
    case StatusWord::Paused:
      return ResetFromPaused;
    case StatusWord::Ready:
      return ResetFromReady;
    case StatusWord::BackToWork:
      return ResetFromBackToWork;
    case StatusWord::BreakTime:
      return ResetFromBreakTime;
    case StatusWord::ClickApply:
      return ResetFromClickApply;
    case StatusWord::Working:
    case StatusWord::TakingABreak:
    case StatusWord::WorkingLonger:
      break;
  }
  return ResetFromRunning;
}
