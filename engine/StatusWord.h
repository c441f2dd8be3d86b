// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Lime{0, 255, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Aqua{0, 255, 255};

// What the status word tells of the session; each word always comes in its own colour. The
// words themselves are the display's, in the user's language.
enum class StatusWord {
  Ready,
  Working,
  TakingABreak,
  BreakTime,
  BackToWork,
  WorkingLonger,
  Paused,
  ClickApply,
};

inline constexpr int kStatusWords = 8;

Rgb StatusWordColour(StatusWord word);
