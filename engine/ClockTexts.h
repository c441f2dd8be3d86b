// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "TimeArithmetic.h"

// "%.2d" and "%.4d": zero-padded to a minimum width, never cut, a minus sign before
// the padded digits of a negative number.
std::string ThreePartClock(const ThreeParts& parts);
std::string FourPartClock(const FourParts& parts);
std::string OvertimeClock(const ThreeParts& parts);

std::string StatusLine(int32_t sessionNumber, int32_t repeatCount, const ThreeParts& runWork,
                       const FourParts& totalWork);

inline constexpr const char* ProgramTitle = "Pacequill";
inline constexpr const char* InitialClockText = "00:00:00";

// What the window title shows after the clock text.
enum class TitlePhase {
  Working,
  TakingABreak,
  Overtime,
  PausedWorking,
  PausedTakingABreak,
  PausedOvertime,
};

std::string WindowTitle(const std::string& clockText, TitlePhase phase);

// The tray icon's tooltip: the phase and the time left, as `pacequill --status` prints them too.
std::string TrayHint(const std::string& statusWord, const std::string& clockText);
