// SPDX-License-Identifier: GPL-3.0-or-later
// Overtime: after "Work a little longer" the extra work is counted up as bonus time; after
// "Longer Break", half a break more.

#include "SessionState.h"
#include "Unit1.h"

// A period that the tray menu started meanwhile gives way to it, and the numbers stay locked
// (a reset answered over the prompt has released them).
void TForm1::BeginWorkingLonger() {
  const StateShownAtEnd shown(*this);
  EndInHistory(PeriodEnding::WorkingLonger);
  Session.StartPeriod(Phase::LongerStarting);
  Session.Word = StatusWord::WorkingLonger;
  Session.PeriodSeconds = 0;
}

void TForm1::TimerWorkLongerTimer() {
  Session.CountPeriodUp();
  Session.CountRunWorkSecond();
  Session.CountTotalWorkSecond();
  history_->Count(PeriodKind::Bonus);
  Session.Clock = {Session.PeriodParts, true};
  Session.Word = StatusWord::WorkingLonger;
  Session.EnterPhase(Phase::WorkingLonger);
  Session.RetitleWithPhase();
  Session.RebuildStatusLine();
  SaveNowAndThen();
}

// Half a break more, on the ordinary break timer.
void TForm1::BeginLongerBreak() {
  const StateShownAtEnd shown(*this);
  EndInHistory(PeriodEnding::LongerBreak);
  Session.StartPeriod(Phase::OnBreak);
  Session.PeriodSeconds = SessionState::HalfPeriodOf(Session.BreakMinutes);
  Session.Word = StatusWord::TakingABreak;
}
