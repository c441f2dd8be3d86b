// SPDX-License-Identifier: GPL-3.0-or-later
// What each phase offers, and what a pause, a pending reset and a refused one change in it.

#include <gtest/gtest.h>

#include "SessionPhase.h"

namespace {

// The pause is set after EnterPhase, so the state has exactly the pause asked for, whatever
// entering the phase does to it.
PhaseState In(Phase phase, PauseState pause = PauseState::None) {
  PhaseState state;
  state.EnterPhase(phase);
  state.Pause = pause;
  return state;
}

// With no pause and no pending reset, the Pause button and the tray's Pause item agree, Reset is
// offered in each phase and Apply in none. LongerStarting and WorkingLonger share a name and both
// count overtime; they differ only in whether Pause is offered.
TEST(SessionPhaseTest, EachPhaseOffersTheCommandsOfTheCycle) {
  struct Row {
    Phase phase;
    bool work, takeBreak, pause, editBoxes;
    Period counting;
    const char* name;
  };
  // The cycle as its user meets it; bonus time offers Pause from its first counted second.
  const Row rows[] = {
      {Phase::Ready, true, false, false, true, Period::None, "ready"},
      {Phase::Working, false, false, true, false, Period::Work, "working"},
      {Phase::BreakDue, false, true, false, false, Period::None, "break-due"},
      {Phase::OnBreak, true, false, true, false, Period::Break, "on-break"},
      {Phase::BackToWork, true, false, false, false, Period::None, "back-to-work"},
      {Phase::LongerStarting, false, true, false, false, Period::Overtime, "working-longer"},
      {Phase::WorkingLonger, false, true, true, false, Period::Overtime, "working-longer"},
  };
  for (const Row& row : rows) {
    const PhaseState state = In(row.phase);
    const AvailableCommands commands = CommandsOf(state);
    EXPECT_EQ(commands.work, row.work) << row.name;
    EXPECT_EQ(commands.takeBreak, row.takeBreak) << row.name;
    EXPECT_EQ(commands.pauseButton, row.pause) << row.name;
    EXPECT_EQ(commands.pauseItem, row.pause) << row.name;
    EXPECT_TRUE(commands.resetItem) << row.name;
    EXPECT_FALSE(commands.apply) << row.name;
    EXPECT_EQ(commands.editBoxes, row.editBoxes) << row.name;
    EXPECT_EQ(CountingPeriod(state), row.counting) << row.name;
    EXPECT_STREQ(PhaseName(state), row.name);
  }
}

TEST(SessionPhaseTest, APauseStopsTheTimerAndKeepsTheCommandsExceptABreakFromBonusTime) {
  struct Row {
    Phase phase;
    PausedPhaseValue paused;
    const char* name;
  };
  const Row rows[] = {
      {Phase::Working, PausedWork, "paused-working"},
      {Phase::OnBreak, PausedBreak, "paused-on-break"},
      {Phase::WorkingLonger, PausedOvertime, "paused-working-longer"},
      {Phase::LongerStarting, PausedOvertime, "paused-working-longer"},
  };
  for (const Row& row : rows) {
    const PhaseState held = In(row.phase, PauseState::Holding);
    // The expectation is built from the same phase without a pause. Clearing takeBreak matters
    // only for the two bonus time rows, since Working and OnBreak do not offer a break anyway.
    AvailableCommands expected = CommandsOf(In(row.phase));
    expected.takeBreak = false;
    EXPECT_EQ(CommandsOf(held), expected) << row.name;
    EXPECT_EQ(CountingPeriod(held), Period::None) << row.name;
    // Both bonus time phases are remembered as PausedOvertime, so the paused value does not tell
    // which of them was held.
    EXPECT_EQ(PausedPhaseOf(held), row.paused) << row.name;
    EXPECT_STREQ(PhaseName(held), row.name);
  }
  // A pause given while nothing counted holds nothing.
  const PhaseState idle = In(Phase::Working, PauseState::HoldingNothing);
  // Unlike Holding, HoldingNothing leaves the timer counting and the phase's name without
  // "paused".
  EXPECT_EQ(CountingPeriod(idle), Period::Work);
  EXPECT_EQ(PausedPhaseOf(idle), PausedNothing);
  EXPECT_STREQ(PhaseName(idle), "working");
}

TEST(SessionPhaseTest, AWaitingResetTakesPauseAndResetFromTheTrayAndARefusedOneLeavesPause) {
  PhaseState state = In(Phase::Ready);
  // A reset that waits is marked by its origin alone; the phase stays Ready, which is why Work is
  // still offered.
  state.ResetOrigin = ResetFromReady;
  EXPECT_FALSE(CommandsOf(state).pauseItem);
  EXPECT_FALSE(CommandsOf(state).resetItem);
  EXPECT_TRUE(CommandsOf(state).work) << "only the tray's Pause and Reset go";

  state.ResetOrigin = ResetNotPending;
  // Affects the tray item only, so here it is on while the button, which follows the phase, stays
  // off.
  state.PauseItemLeftOn = true;
  EXPECT_TRUE(CommandsOf(state).pauseItem);
  EXPECT_FALSE(CommandsOf(state).pauseButton);
  // Entering a phase clears the flag, even when it is the phase the state is already in.
  state.EnterPhase(Phase::Ready);
  EXPECT_FALSE(CommandsOf(state).pauseItem) << "the next phase takes it away again";
}

TEST(SessionPhaseTest, StartingAPeriodEndsAPauseThatHeldOneAndKeepsOneThatHeldNothing) {
  PhaseState held = In(Phase::OnBreak, PauseState::Holding);
  // If the pause survived the start, CountingPeriod would give None and the new work period would
  // not count.
  held.StartPeriod(Phase::Working);
  EXPECT_EQ(held.Pause, PauseState::None);
  EXPECT_EQ(CountingPeriod(held), Period::Work);
  // HoldingNothing does not stop the count, so it can stay while the new period runs.
  PhaseState idle = In(Phase::Ready, PauseState::HoldingNothing);
  idle.StartPeriod(Phase::Working);
  EXPECT_EQ(idle.Pause, PauseState::HoldingNothing);
}

// Each status word in which nothing counts has an origin of its own, so a reset can tell those
// states apart.
TEST(SessionPhaseTest, ResetTellsTheStateFromTheStatusWord) {
  EXPECT_EQ(ResetOriginOf(StatusWord::Paused), ResetFromPaused);
  EXPECT_EQ(ResetOriginOf(StatusWord::Ready), ResetFromReady);
  EXPECT_EQ(ResetOriginOf(StatusWord::BackToWork), ResetFromBackToWork);
  EXPECT_EQ(ResetOriginOf(StatusWord::BreakTime), ResetFromBreakTime);
  EXPECT_EQ(ResetOriginOf(StatusWord::ClickApply), ResetFromClickApply);
  // The three words for a running period share one origin; the word alone does not say which
  // period was interrupted.
  for (const StatusWord running :
       {StatusWord::Working, StatusWord::TakingABreak, StatusWord::WorkingLonger}) {
    EXPECT_EQ(ResetOriginOf(running), ResetFromRunning);
  }
}

}  // namespace
