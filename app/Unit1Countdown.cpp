// SPDX-License-Identifier: GPL-3.0-or-later
// The Work and Break commands and the ticks that count their periods down.

#include "BreakMsg.h"
#include "DoneMsg.h"
#include "ModalWindow.h"
#include "SessionState.h"
#include "Unit1.h"
#include "WorkMsg.h"
#include "sound/Sound.h"

void TForm1::EndOtherPeriodsThan(TTimer* starting) {
  for (TTimer* period : {TimerWork, TimerBreak, TimerWorkLonger}) {
    if (period != starting) {
      period->SetEnabled(false);
    }
  }
  if (Session.PausedPhase != PausedNothing) {
    SetPauseCaption("Pause");
    Session.PausedPhase = PausedNothing;
  }
}

void TForm1::btnWorkClick() {
  EndOtherPeriodsThan(TimerWork);
  TimerWork->SetEnabled(true);
  Session.PeriodSeconds = SessionState::PeriodOf(Session.WorkMinutes);
  SetBreakCommand(false);
  SetWorkCommand(false);
  SetEditBoxes(false);
  SetStatusWord(StatusWord::Working);
  SetPauseCommand(true);
}

void TForm1::btnBreakClick() {
  EndOtherPeriodsThan(TimerBreak);
  SetWorkCommand(true);
  SetPauseCommand(true);
  SetBreakCommand(false);
  // Locked already, unless a reset answered over the break prompt released them.
  SetEditBoxes(false);
  TimerBreak->SetEnabled(true);
  Session.PeriodSeconds = SessionState::PeriodOf(Session.BreakMinutes);
  SetStatusWord(StatusWord::TakingABreak);
}

void TForm1::TimerWorkTimer() {
  Session.CountPeriodDown();
  Session.CountRunWorkSecond();
  Session.SessionNumber = WrappingAdd(Session.SessionsDone, 1);
  Session.CountTotalWorkSecond();
  SetClockText(ThreePartClock(Session.PeriodParts));
  ShowStatusLine();
  SetWindowTitle(TitlePhase::Working);
  SaveNowAndThen();
  if (Session.PeriodSeconds != 0) {
    return;
  }
  TimerWork->SetEnabled(false);
  SetPauseCommand(false);
  EndWorkPeriod();
}

void TForm1::EndWorkPeriod() {
  if (int64_t{Session.SessionsDone} + 1 < Session.RepeatCount) {
    SetClockText(InitialClockText);
    PlaySound("break.wav");
    Session.SessionsDone = WrappingAdd(Session.SessionsDone, 1);
    SetBreakCommand(true);
    SetWorkCommand(false);
    SetStatusWord(StatusWord::BreakTime);
    ShowModalWindow(BreakTime, this);
    return;
  }
  SetClockText(InitialClockText);
  Session.SessionsDone = 0;
  SetEditBoxes(true);
  SetWorkCommand(true);
  ApplyEnteredNumbers();
  SetStatusWord(StatusWord::Ready);
  PlaySound("done.wav");
  ShowModalWindow(AllDone, this);
}

void TForm1::TimerBreakTimer() {
  Session.CountPeriodDown();
  SetClockText(ThreePartClock(Session.PeriodParts));
  SetWindowTitle(TitlePhase::TakingABreak);
  if (Session.PeriodSeconds != 0) {
    return;
  }
  TimerBreak->SetEnabled(false);
  SetBreakCommand(false);
  SetClockText(InitialClockText);
  SetPauseCommand(false);
  PlaySound("work.wav");
  SetStatusWord(StatusWord::BackToWork);
  ShowModalWindow(WorkTime, this);
}
