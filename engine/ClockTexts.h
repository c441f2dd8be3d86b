// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "TimeArithmetic.h"

// "%.2d" and "%.4d": zero-padded to a minimum width, never cut, a minus sign before
// the padded digits of a negative number.
std::string ThreePartClock(const ThreeParts& parts);
std::string FourPartClock(const FourParts& parts);

// What the clock shows: the time left of a period, or the bonus time counted while working
// longer. Its digits are the same in every language; the word after bonus time is not.
struct ClockReading {
  ThreeParts parts;
  bool bonus = false;
  friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// "hh:mm:ss", or "+hh:mm:ss" for bonus time.
std::string ClockDigits(const ClockReading& clock);

// What the status line tells, as of the moment it was rebuilt.
struct StatusLineFigures {
  int32_t sessionNumber = 0;
  int32_t repeatCount = 0;
  ThreeParts runWork;
  FourParts totalWork;
  friend bool operator==(const StatusLineFigures&, const StatusLineFigures&) = default;
};

inline constexpr const char* ProgramTitle = "Pacequill";

// What the window title shows after the clock text.
enum class TitlePhase {
  Working,
  TakingABreak,
  Overtime,
  PausedWorking,
  PausedTakingABreak,
  PausedOvertime,
};

// The window title as of the moment it was set: the clock then, and the phase it names.
struct TitleShown {
  ClockReading clock;
  TitlePhase phase = TitlePhase::Working;
  friend bool operator==(const TitleShown&, const TitleShown&) = default;
};
