// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ClockTexts.h"
#include "ResetOrigin.h"
#include "StatusWord.h"

// Where the cycle stands. A period counts while its phase is entered and no pause holds it.
enum class Phase : uint8_t {
  Ready,           // no cycle runs: the numbers can be changed
  Working,         // a work period counts down
  BreakDue,        // a work period has ended; the break prompt asks what comes next
  OnBreak,         // a break counts down
  BackToWork,      // a break has ended; the back-to-work prompt calls the user back
  LongerStarting,  // the user works a little longer; bonus time counts from the next second
  WorkingLonger,   // bonus time counts up
};

// What the Pause command has done. A pause given while nothing counts holds nothing: the
// command offers Resume all the same, and Resume then starts nothing.
enum class PauseState : uint8_t {
  None,            // the command offers Pause
  Holding,         // the phase's period is held
  HoldingNothing,  // given while nothing counted
};

// Which of the three period timers runs.
enum class Period : uint8_t { None, Work, Break, Overtime };

// The commands and controls that are available, as every face of the program offers them: a
// command's button and its tray menu item go together, except Pause, whose tray item stays
// available after a reset that was refused.
struct AvailableCommands {
  bool work = false;
  bool takeBreak = false;
  bool pauseButton = false;
  bool pauseItem = false;
  bool resetItem = false;
  bool apply = false;
  bool editBoxes = false;
  friend bool operator==(const AvailableCommands&, const AvailableCommands&) = default;
};

// The part of the session's state that decides what runs and what is offered.
struct PhaseState {
  Phase CurrentPhase = Phase::Ready;
  PauseState Pause = PauseState::None;
  // The numbers in the boxes have been changed and not applied.
  bool NumbersChanged = false;
  // A reset that was refused leaves the tray's Pause available until the next phase begins.
  bool PauseItemLeftOn = false;
  // The state that a reset was given in, while its warning waits; 0 when none waits.
  int32_t ResetOrigin = ResetNotPending;

  // A new phase begins (or the same one again).
  void EnterPhase(Phase phase) {
    CurrentPhase = phase;
    PauseItemLeftOn = false;
  }
  // A period starts: a pause that held another period ends with it, one that held nothing
  // stays in force.
  void StartPeriod(Phase phase) {
    if (Pause == PauseState::Holding) {
      Pause = PauseState::None;
    }
    EnterPhase(phase);
  }
  bool Held() const { return Pause == PauseState::Holding; }
};

// The table of what each phase offers, and what a pause, a pending reset and changed
// numbers change in it.
AvailableCommands CommandsOf(const PhaseState& state);

// The timer that counts.
Period CountingPeriod(const PhaseState& state);

// The period of the phase, counting or held; None where no period is entered.
Period PeriodOfPhase(Phase phase);

// Which period a pause holds.
enum PausedPhaseValue : int32_t {
  PausedNothing = 0,
  PausedBreak = 1,
  PausedWork = 2,
  PausedOvertime = 3,
};
PausedPhaseValue PausedPhaseOf(const PhaseState& state);

// What the status word says when the phase's period counts.
StatusWord RunningWordOf(Phase phase);

// What the window title says after the clock: the running period, or the held one.
TitlePhase TitlePhaseOf(const PhaseState& state);

// A fixed name for the phase, never translated, for scripts that read it: "ready",
// "working", "break-due", "on-break", "back-to-work", "working-longer", and
// "paused-working", "paused-on-break" and "paused-working-longer" while a pause holds one.
const char* PhaseName(const PhaseState& state);
