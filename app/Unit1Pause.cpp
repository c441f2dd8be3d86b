// SPDX-License-Identifier: GPL-3.0-or-later
// Pause and Resume: one command that holds whichever period runs and continues it.

#include "SessionState.h"
#include "Unit1.h"

void TForm1::btnPauseClick() {
  switch (Session.Pause) {
    case PauseState::None:
      Session.Word = StatusWord::Paused;
      if (CountingPeriod(Session) == Period::None) {
        Session.Pause = PauseState::HoldingNothing;
        return;
      }
      Session.Pause = PauseState::Holding;
      Session.RetitleWithPhase();
      return;
    case PauseState::Holding:
      Session.Pause = PauseState::None;
      Session.Word = RunningWordOf(Session.CurrentPhase);
      Session.RetitleWithPhase();
      return;
    case PauseState::HoldingNothing:
      // Nothing was held: no timer starts and the status word stays "Paused".
      Session.Pause = PauseState::None;
      return;
  }
}
