// SPDX-License-Identifier: GPL-3.0-or-later
// The Work and Break commands and the ticks that count their periods down.

#include "BreakMsg.h"
#include "DoneMsg.h"
#include "SessionState.h"
#include "Unit1.h"
#include "WorkMsg.h"

void TForm1::btnWorkClick() {
  EndInHistory(PeriodEnding::Work);
  Session.StartPeriod(Phase::Working);
  Session.PeriodSeconds = SessionState::PeriodOf(Session.WorkMinutes);
  Session.Word = StatusWord::Working;
}

void TForm1::btnBreakClick() {
  EndInHistory(PeriodEnding::Break);
  Session.StartPeriod(Phase::OnBreak);
  Session.PeriodSeconds = SessionState::PeriodOf(Session.BreakMinutes);
  Session.Word = StatusWord::TakingABreak;
}

void TForm1::TimerWorkTimer() {
  Session.CountPeriodDown();
  Session.CountRunWorkSecond();
  Session.SessionNumber = WrappingAdd(Session.SessionsDone, 1);
  Session.CountTotalWorkSecond();
  history_->Count(PeriodKind::Work);
  Session.Clock = {Session.PeriodParts};
  Session.RebuildStatusLine();
  Session.RetitleWithPhase();
  SaveNowAndThen();
  if (Session.PeriodSeconds != 0) {
    return;
  }
  EndWorkPeriod();
}

// The clock goes back to zero and the sound plays; the break prompt asks what comes next, or
// the cycle is done and the numbers in the boxes are taken for the next one.
void TForm1::EndWorkPeriod() {
  EndInHistory(PeriodEnding::Finished);
  Session.Clock = {};
  if (int64_t{Session.SessionsDone} + 1 < Session.RepeatCount) {
    Session.EnterPhase(Phase::BreakDue);
    PlaySoundShown("break.wav");
    Session.SessionsDone = WrappingAdd(Session.SessionsDone, 1);
    Session.Word = StatusWord::BreakTime;
    ShowModalShown(BreakTime);
    return;
  }
  Session.SessionsDone = 0;
  Session.EnterPhase(Phase::Ready);
  ApplyEnteredNumbers();
  Session.Word = StatusWord::Ready;
  PlaySoundShown("done.wav");
  ShowModalShown(AllDone);
}

void TForm1::TimerBreakTimer() {
  Session.CountPeriodDown();
  history_->Count(PeriodKind::Break);
  Session.Clock = {Session.PeriodParts};
  Session.RetitleWithPhase();
  if (Session.PeriodSeconds != 0) {
    return;
  }
  EndInHistory(PeriodEnding::Finished);
  Session.EnterPhase(Phase::BackToWork);
  Session.Clock = {};
  PlaySoundShown("work.wav");
  Session.Word = StatusWord::BackToWork;
  ShowModalShown(WorkTime);
}
