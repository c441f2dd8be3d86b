// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Seconds in one day, hour, minute and second. The three-part split uses the last
// three entries, the four-part split all four.
inline constexpr std::array<int32_t, 4> TimeUnitSeconds = {86400, 3600, 60, 1};

struct ThreeParts {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  friend bool operator==(const ThreeParts&, const ThreeParts&) = default;
};

struct FourParts {
  int32_t days = 0;
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  friend bool operator==(const FourParts&, const FourParts&) = default;
};

// Splits by truncating division, so every part of a negative count is zero or negative.
// `rest` is the running remainder, the caller's working copy of the count.
ThreeParts SplitThree(int32_t count, int32_t& rest);
FourParts SplitFour(int32_t count, int32_t& rest);

// Counts are 32-bit and unguarded; past the limits they wrap instead of being undefined.
int32_t WrappingAdd(int32_t a, int32_t b);
int32_t WrappingMultiply(int32_t a, int32_t b);
