// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockTexts.h"

#include <cstdio>

namespace {

// Formats clock readings as text, each part padded with zeros through one snprintf helper: 1 hour,
// 2 minutes and 3 seconds give "01:02:03", and ClockDigits puts a plus sign in front for bonus
// time.
template <typename... Numbers>
std::string Format(const char* format, Numbers... numbers) {
  // The longest text: four numbers of 11 characters each and their separators.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, numbers...);
  return buffer;
}

}  // namespace

std::string ThreePartClock(const ThreeParts& parts) {
  return Format("%.2d:%.2d:%.2d", parts.hours, parts.minutes, parts.seconds);
}

std::string FourPartClock(const FourParts& parts) {
  return Format("%.4d:%.2d:%.2d:%.2d", parts.days, parts.hours, parts.minutes, parts.seconds);
}

std::string ClockDigits(const ClockReading& clock) {
  return clock.bonus ? "+" + ThreePartClock(clock.parts) : ThreePartClock(clock.parts);
}
