// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionPhase.h"

#include <array>

namespace {

struct PhaseOffers {
  Phase phase;
  bool work;
  bool takeBreak;
  bool pause;
  bool editBoxes;
  Period period;
  StatusWord runningWord;
  const char* name;
};

// What each phase offers while nothing holds it.
constexpr std::array<PhaseOffers, 7> kPhases = {{
    // phase                 work   break  pause  boxes  period            word
    {Phase::Ready, true, false, false, true, Period::None, StatusWord::Ready, "ready"},
    {Phase::Working, false, false, true, false, Period::Work, StatusWord::Working, "working"},
    {Phase::BreakDue, false, true, false, false, Period::None, StatusWord::BreakTime, "break-due"},
    {Phase::OnBreak, true, false, true, false, Period::Break, StatusWord::TakingABreak, "on-break"},
    {Phase::BackToWork, true, false, false, false, Period::None, StatusWord::BackToWork,
     "back-to-work"},
    // Pause comes with the first second of bonus time.
    {Phase::LongerStarting, false, true, false, false, Period::Overtime, StatusWord::WorkingLonger,
     "working-longer"},
    {Phase::WorkingLonger, false, true, true, false, Period::Overtime, StatusWord::WorkingLonger,
     "working-longer"},
}};

constexpr bool TableFollowsTheEnum() {
  for (size_t i = 0; i < kPhases.size(); ++i) {
    if (static_cast<size_t>(kPhases[i].phase) != i) {
      return false;
    }
  }
  return true;
}
static_assert(TableFollowsTheEnum());

const PhaseOffers& OffersOf(Phase phase) {
  return kPhases[static_cast<size_t>(phase)];
}

}  // namespace

AvailableCommands CommandsOf(const PhaseState& state) {
  const PhaseOffers& offers = OffersOf(state.CurrentPhase);
  AvailableCommands commands;
  commands.work = offers.work;
  // Held bonus time cannot be ended by a break until it counts again.
  commands.takeBreak = offers.takeBreak && !(state.Held() && offers.period == Period::Overtime);
  commands.pauseButton = offers.pause;
  // While a reset's warning waits, the tray can neither pause, resume nor reset again.
  const bool resetWaits = state.ResetOrigin != ResetNotPending;
  commands.pauseItem = !resetWaits && (offers.pause || state.PauseItemLeftOn);
  commands.resetItem = !resetWaits;
  commands.apply = state.NumbersChanged;
  commands.editBoxes = offers.editBoxes;
  return commands;
}

Period PeriodOfPhase(Phase phase) {
  return OffersOf(phase).period;
}

Period CountingPeriod(const PhaseState& state) {
  return state.Held() ? Period::None : PeriodOfPhase(state.CurrentPhase);
}

PausedPhaseValue PausedPhaseOf(const PhaseState& state) {
  if (!state.Held()) {
    return PausedNothing;
  }
  switch (PeriodOfPhase(state.CurrentPhase)) {
    case Period::Break:
      return PausedBreak;
    case Period::Work:
      return PausedWork;
    case Period::Overtime:
      return PausedOvertime;
    case Period::None:
      break;
  }
  return PausedNothing;
}

StatusWord RunningWordOf(Phase phase) {
  return OffersOf(phase).runningWord;
}

const char* PhaseName(const PhaseState& state) {
  if (!state.Held()) {
    return OffersOf(state.CurrentPhase).name;
  }
  switch (PeriodOfPhase(state.CurrentPhase)) {
    case Period::Work:
      return "paused-working";
    case Period::Break:
      return "paused-on-break";
    case Period::Overtime:
      return "paused-working-longer";
    case Period::None:
      break;
  }
  return OffersOf(state.CurrentPhase).name;
}

// Only a phase with a period of its own is ever titled so: the ticks and the pause retitle,
// and both need a period.
TitlePhase TitlePhaseOf(const PhaseState& state) {
  const bool held = state.Held();
  switch (PeriodOfPhase(state.CurrentPhase)) {
    case Period::Break:
      return held ? TitlePhase::PausedTakingABreak : TitlePhase::TakingABreak;
    case Period::Overtime:
      return held ? TitlePhase::PausedOvertime : TitlePhase::Overtime;
    case Period::Work:
    case Period::None:
      break;
  }
  return held ? TitlePhase::PausedWorking : TitlePhase::Working;
}
