// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ClockTexts.h"
#include "SessionPhase.h"
#include "StatusWord.h"
#include "TimeArithmetic.h"

// The default numbers: the boxes' texts on a first start, and what Reset goes back to.
inline constexpr int32_t DefaultWorkMinutes = 10;
inline constexpr int32_t DefaultBreakMinutes = 2;
inline constexpr int32_t DefaultRepeatCount = 5;

// The session: the phase and what it offers (PhaseState), the numbers and counts, and what
// the last commands told the user. Every face of the program (the main window, the tray, the
// window title, the bus) is drawn from it, and nothing else. Everything starts at zero, empty
// or false; start-up gives the first values.
struct SessionState : PhaseState {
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
  int32_t SessionNumber = 0;
  bool CloseAllowed = false;
  std::string FirstRunText;
  // The total to date that the settings record holds when start-up could not take it in,
  // because a read or a conversion failed before it. The save adds this run's work to it, so
  // that the user's total is never lost.
  int32_t UntakenTotalWork = 0;

  // What the status word says: what the last command that told the phase said, which is not
  // always what runs (Apply says "Ready" over a running period). None before start-up.
  std::optional<StatusWord> Word;
  // The clock.
  ClockReading Clock;
  // The window title, as the last command that set it left it; none: the program's name.
  std::optional<TitleShown> Title;
  // The status line, as it was last rebuilt; none: empty.
  std::optional<StatusLineFigures> StatusLine;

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

  // Which period a pause holds.
  PausedPhaseValue PausedPhase() const { return PausedPhaseOf(*this); }

  // The status line from the counts as they stand.
  void RebuildStatusLine();
  // The title: the clock as it stands and the phase's period, running or held.
  void RetitleWithPhase();

  // Minutes × 60 (or × 30 for half a break) in 32-bit arithmetic.
  static int32_t PeriodOf(int32_t minutes);
  static int32_t HalfPeriodOf(int32_t minutes);
};

extern SessionState Session;
