// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionState.h"

// Moves the session's second counts by one with wrapping arithmetic and splits each again at once,
// so that a count and its parts agree. The counting methods leave the status line and the title
// alone; RebuildStatusLine and RetitleWithPhase set those from the state as it stands when they
// are called.
SessionState Session;

void SessionState::CountPeriodDown() {
  PeriodSeconds = WrappingAdd(PeriodSeconds, -1);
  PeriodParts = SplitThree(PeriodSeconds, PeriodRest);
}

void SessionState::CountPeriodUp() {
  PeriodSeconds = WrappingAdd(PeriodSeconds, 1);
  PeriodParts = SplitThree(PeriodSeconds, PeriodRest);
}

void SessionState::CountRunWorkSecond() {
  RunWorkSeconds = WrappingAdd(RunWorkSeconds, 1);
  RunWorkParts = SplitThree(RunWorkSeconds, RunWorkRest);
}

void SessionState::CountTotalWorkSecond() {
  RestoreTotalWork(WrappingAdd(TotalWorkSeconds, 1));
}

void SessionState::RestoreTotalWork(int32_t seconds) {
  TotalWorkSeconds = seconds;
  TotalWorkParts = SplitFour(TotalWorkSeconds, TotalWorkRest);
}

void SessionState::TakeInStoredTotal(int32_t seconds) {
  RestoreTotalWork(seconds);
  // The total has just been replaced by the stored one, so a leftover here would be added on top
  // by TotalWorkToSave.
  UntakenTotalWork = 0;
}

int32_t SessionState::TotalWorkToSave() const {
  return WrappingAdd(UntakenTotalWork, TotalWorkSeconds);
}

void SessionState::RebuildStatusLine() {
  StatusLine = StatusLineFigures{SessionNumber, RepeatCount, RunWorkParts, TotalWorkParts};
}

void SessionState::RetitleWithPhase() {
  Title = TitleShown{Clock, TitlePhaseOf(*this)};
}

int32_t SessionState::PeriodOf(int32_t minutes) {
  return WrappingMultiply(minutes, 60);
}

int32_t SessionState::HalfPeriodOf(int32_t minutes) {
  return PeriodOf(minutes) / 2;
}
