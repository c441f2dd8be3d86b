// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResetOrigin.h"

#include <array>
#include <utility>

ResetOriginValue ResetOriginOf(const std::string& statusWord) {
  static constexpr std::array<std::pair<const char*, ResetOriginValue>, 5> kResting = {{
      {"Paused", ResetFromPaused},
      {"Ready", ResetFromReady},
      {"Back to Work!", ResetFromBackToWork},
      {"Break Time!", ResetFromBreakTime},
      {"Click Apply", ResetFromClickApply},
  }};
  for (const auto& [text, origin] : kResting) {
    if (statusWord == text) {
      return origin;
    }
  }
  return ResetFromRunning;
}
