// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "TimeArithmetic.h"

// Which period a pause interrupted.
enum PausedPhaseValue : int32_t {
  PausedNothing = 0,
  PausedBreak = 1,
  PausedWork = 2,
  PausedOvertime = 3,
};

// The program-wide variables that every handler of the main window and its prompts shares.
// Everything starts at zero, empty or false; start-up gives the first values.
struct SessionState {
  int32_t WorkMinutes = 0;
  int32_t BreakMinutes = 0;
  int32_t RepeatCount = 0;
  int32_t SessionsDone = 0;
  int32_t RunWorkSeconds = 0;
  int32_t RunWorkRest = 0;
  ThreeParts RunWorkParts;
  int32_t TotalWorkSeconds = 0;
  int32_t TotalWorkRest = 0;
  FourParts TotalWorkParts;
  std::string TotalWorkText;
  int32_t PeriodSeconds = 0;
  int32_t PeriodRest = 0;
  ThreeParts PeriodParts;
  std::string ClockText;
  int32_t PausedPhase = PausedNothing;
  int32_t ResetOrigin = 0;
  int32_t SessionNumber = 0;
  bool CloseAllowed = false;
  std::string FirstRunText;
  // The total to date that the settings record holds when start-up could not take it in,
  // because a read or a conversion failed before it. The save adds this run's work to it, so
  // that the user's total is never lost.
  int32_t UntakenTotalWork = 0;

  // Each count changes only together with its split.
  void CountPeriodDown();
  void CountPeriodUp();
  void CountRunWorkSecond();
  void CountTotalWorkSecond();
  void RestoreTotalWork(int32_t seconds);
  // Start-up takes the stored total in: the count goes on from it.
  void TakeInStoredTotal(int32_t seconds);
  // The total to date as the settings record keeps it.
  int32_t TotalWorkToSave() const;

  // Minutes × 60 (or × 30 for half a break) in 32-bit arithmetic.
  static int32_t PeriodOf(int32_t minutes);
  static int32_t HalfPeriodOf(int32_t minutes);

  std::string CurrentStatusLine() const;
};

extern SessionState Session;
