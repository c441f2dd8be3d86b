// SPDX-License-Identifier: GPL-3.0-or-later
// Overtime: after "Work a little longer" the extra work is counted up as bonus time.

#include "SessionState.h"
#include "Unit1.h"

void TForm1::TimerWorkLongerTimer() {
  Session.CountPeriodUp();
  Session.CountRunWorkSecond();
  Session.CountTotalWorkSecond();
  SetClockText(OvertimeClock(Session.PeriodParts));
  SetStatusWord(StatusWord::WorkingLonger);
  SetWindowTitle(TitlePhase::Overtime);
  ShowStatusLine();
  SetPauseCommand(true);
  SetBreakCommand(true);
  SetWorkCommand(false);
  SaveNowAndThen();
}
