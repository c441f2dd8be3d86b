// SPDX-License-Identifier: GPL-3.0-or-later
// Pause and Resume: one command that holds whichever period runs and continues it.

#include "SessionState.h"
#include "Unit1.h"

void TForm1::btnPauseClick() {
  if (btnPause->text() == "Pause") {
    SetPauseCaption("Resume");
    SetStatusWord(StatusWord::Paused);
    if (TimerBreak->Enabled()) {
      TimerBreak->SetEnabled(false);
      SetWindowTitle(TitlePhase::PausedTakingABreak);
      Session.PausedPhase = PausedBreak;
    }
    if (TimerWork->Enabled()) {
      TimerWork->SetEnabled(false);
      SetWindowTitle(TitlePhase::PausedWorking);
      Session.PausedPhase = PausedWork;
    }
    if (TimerWorkLonger->Enabled()) {
      SetBreakCommand(false);
      TimerWorkLonger->SetEnabled(false);
      SetWindowTitle(TitlePhase::PausedOvertime);
      Session.PausedPhase = PausedOvertime;
    }
    return;
  }
  if (btnPause->text() != "Resume") {
    return;
  }
  SetPauseCaption("Pause");
  switch (Session.PausedPhase) {
    case PausedBreak:
      TimerBreak->SetEnabled(true);
      SetStatusWord(StatusWord::TakingABreak);
      SetWindowTitle(TitlePhase::TakingABreak);
      break;
    case PausedWork:
      TimerWork->SetEnabled(true);
      SetStatusWord(StatusWord::Working);
      SetWindowTitle(TitlePhase::Working);
      break;
    case PausedOvertime:
      SetBreakCommand(true);
      TimerWorkLonger->SetEnabled(true);
      SetStatusWord(StatusWord::WorkingLonger);
      SetWindowTitle(TitlePhase::Overtime);
      break;
    default:
      // Nothing was held: no timer starts and the status word stays "Paused".
      break;
  }
  Session.PausedPhase = PausedNothing;
}
