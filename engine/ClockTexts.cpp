// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockTexts.h"

#include <cstdio>

namespace {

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

std::string OvertimeClock(const ThreeParts& parts) {
  return Format("+%.2d:%.2d:%.2d  Bonus", parts.hours, parts.minutes, parts.seconds);
}

std::string StatusLine(int32_t sessionNumber, int32_t repeatCount, const ThreeParts& runWork,
                       const FourParts& totalWork) {
  return "Work Session " + std::to_string(sessionNumber) + " of " + std::to_string(repeatCount) +
         " - Total Work: " + ThreePartClock(runWork) +
         " - Total Work to Date: " + FourPartClock(totalWork);
}

std::string WindowTitle(const std::string& clockText, TitlePhase phase) {
  switch (phase) {
    case TitlePhase::Working:
      return clockText + " - Working - Pacequill";
    case TitlePhase::TakingABreak:
      return clockText + " - Taking a Break - Pacequill";
    case TitlePhase::Overtime:
      return clockText + " - Pacequill";
    case TitlePhase::PausedWorking:
      return clockText + " - Paused:Working - Pacequill";
    case TitlePhase::PausedTakingABreak:
      return clockText + " - Paused:Taking a Break - Pacequill";
    case TitlePhase::PausedOvertime:
      return clockText + " - Paused - Pacequill";
  }
  return clockText;
}

std::string TrayHint(const std::string& statusWord, const std::string& clockText) {
  return std::string(ProgramTitle) + " - " + statusWord + " - Time Left: " + clockText;
}
