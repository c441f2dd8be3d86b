// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusWord.h"

// Maps each status word to one fixed colour, with Yellow and Red shared by several words.
Rgb StatusWordColour(StatusWord word) {
  switch (word) {
    case StatusWord::Ready:
      return Silver;
    case StatusWord::Working:
      return Lime;
    case StatusWord::TakingABreak:
    case StatusWord::BreakTime:
    case StatusWord::WorkingLonger:
      return Yellow;
    case StatusWord::BackToWork:
    case StatusWord::Paused:
      return Red;
    case StatusWord::ClickApply:
      return Aqua;
  }
  // Reached only by a value outside the enumerators.
  return Silver;
}
