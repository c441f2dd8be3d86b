// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// The phase shown in the status label; each text always comes with its own colour.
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

const char* StatusWordText(StatusWord word);
Rgb StatusWordColour(StatusWord word);
std::optional<StatusWord> StatusWordFromText(const std::string& text);
