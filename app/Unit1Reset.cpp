// SPDX-License-Identifier: GPL-3.0-or-later
// Reset: after a warning, back to the program's default numbers and a fresh cycle.

#include <string>

#include "Application.h"
#include "Conversion.h"
#include "Reset.h"
#include "ResetOrigin.h"
#include "SessionState.h"
#include "Unit1.h"

// The warning's answer needs to know what Reset interrupted, as the status word tells it. A
// running period is held first, so that no second passes while the user decides. The tray
// menu stays usable during the warning, so its Pause and Reset are taken away until the
// answer.
void TForm1::btnResetClick() {
  const ResetOriginValue origin = ResetOriginOf(Session.Word);
  if (origin == ResetFromRunning) {
    btnPause->Click();
  }
  Session.ResetOrigin = origin;
  ShowModalShown(ResetWarning);
}

// Back to the program's defaults. The totals of work, of this run and to date, stay.
void TForm1::ResetToDefaults() {
  const StateShownAtEnd shown(*this);
  EndInHistory(PeriodEnding::Reset);
  Session.EnterPhase(Phase::Ready);
  Edit1->SetText(std::to_string(DefaultWorkMinutes));
  Edit2->SetText(std::to_string(DefaultBreakMinutes));
  Edit3->SetText(std::to_string(DefaultRepeatCount));
  Session.Word = StatusWord::Ready;
  Session.Clock = {};
  Session.WorkMinutes = StrToInt(Edit1->Text());
  Session.BreakMinutes = StrToInt(Edit2->Text());
  Session.RepeatCount = StrToInt(Edit3->Text());
  Session.NumbersChanged = false;
  // Nothing is held any more, so a later Resume has nothing to start.
  Session.Pause = PauseState::None;
  Session.SessionsDone = 0;
  Session.SessionNumber = 0;
  Session.Title.reset();
  Session.RebuildStatusLine();
  Session.ResetOrigin = ResetNotPending;
}

// Everything goes on as before the command; a period that the command held continues, and the
// tray's Pause is left available. With no origin recorded (a second warning was answered
// meanwhile) nothing changes.
void TForm1::CarryOnAfterReset() {
  const StateShownAtEnd shown(*this);
  switch (Session.ResetOrigin) {
    case ResetFromRunning:
      btnPause->Click();
      break;
    case ResetFromPaused:
    case ResetFromReady:
    case ResetFromBackToWork:
    case ResetFromBreakTime:
    case ResetFromClickApply:
      break;
    default:
      return;
  }
  Session.PauseItemLeftOn = true;
  Session.ResetOrigin = ResetNotPending;
}
