// SPDX-License-Identifier: GPL-3.0-or-later
// Every face of the session, drawn from its state in one place: the main window's controls,
// the tray menu and tooltip, the timers, the window title and the bus.

#include "Application.h"
#include "SessionState.h"
#include "SessionTexts.h"
#include "Unit1.h"
#include "sound/Sound.h"

// Compares Session with faces_, the copy of what was last shown, and passes each difference on to
// the controls, the period timers and the StatusChanged signal. Command handlers and ticks change
// Session alone, so a new phase starts or stops its timer only once ShowState runs. CurrentStatus
// answers from the same copy, and PlaySoundShown brings it up to date before a sound.
void TForm1::ShowState() {
  Faces& shown = faces_;
  // The defaults in faces_ can equal the real state, such as Period::None at the start, so the
  // first pass sets everything without trusting the comparison.
  const bool all = !shown.shownOnce;
  shown.shownOnce = true;

  const AvailableCommands commands = CommandsOf(Session);
  if (all || commands != shown.commands) {
    btnWork->setEnabled(commands.work);
    Work1->setEnabled(commands.work);
    btnBreak->setEnabled(commands.takeBreak);
    Takeabreak1->setEnabled(commands.takeBreak);
    btnPause->setEnabled(commands.pauseButton);
    Pause1->setEnabled(commands.pauseItem);
    Reset1->setEnabled(commands.resetItem);
    btnApply->setEnabled(commands.apply);
    for (TEdit* box : {Edit1, Edit2, Edit3}) {
      box->setEnabled(commands.editBoxes);
    }
    shown.commands = commands;
  }

  const Period counting = CountingPeriod(Session);
  if (all || counting != shown.counting) {
    // A period that goes on keeps its timer running; one that starts gets a full second.
    TimerWork->SetEnabled(counting == Period::Work);
    TimerBreak->SetEnabled(counting == Period::Break);
    TimerWorkLonger->SetEnabled(counting == Period::Overtime);
    shown.counting = counting;
  }

  if (all || Session.Pause != shown.pause) {
    // HoldingNothing counts as paused too: the next press only takes it back to None.
    const bool resume = Session.Pause != PauseState::None;
    btnPause->SetCaption(SessionTexts::PauseCaption(resume, true));
    Pause1->setText(SessionTexts::PauseCaption(resume, false));
    shown.pause = Session.Pause;
  }

  bool hintChanged = false;
  if (all || Session.Word != shown.word) {
    // Without a word the label keeps its last colour; only its text is replaced.
    if (Session.Word) {
      const Rgb colour = StatusWordColour(*Session.Word);
      Label4->SetFontColour(QColor(colour.red, colour.green, colour.blue));
    }
    shown.wordText = SessionTexts::StatusWordText(Session.Word);
    Label4->setText(shown.wordText);
    shown.word = Session.Word;
    hintChanged = true;
  }
  if (all || Session.Clock != shown.clock) {
    shown.clockText = SessionTexts::ClockText(Session.Clock);
    Label5->setText(shown.clockText);
    shown.clock = Session.Clock;
    hintChanged = true;
  }
  if (all || Session.StatusLine != shown.statusLine) {
    StatusBar1->SetPanelText(SessionTexts::StatusLine(Session.StatusLine).toStdString());
    shown.statusLine = Session.StatusLine;
  }
  if (all || Session.Title != shown.title) {
    Application->SetTitle(SessionTexts::WindowTitle(Session.Title).toStdString());
    shown.title = Session.Title;
  }
  // Word and clock may both change in one pass, yet the tray icon is told once.
  if (hintChanged) {
    CoolTrayIcon1->HintSourceChanged();
  }

  SessionStatus status;
  status.status = shown.wordText;
  status.clock = shown.clockText;
  status.phase = QString::fromLatin1(PhaseName(Session));
  status.sessionNumber = Session.SessionNumber;
  status.repeatCount = Session.RepeatCount;
  status.workThisRun = QString::fromStdString(ThreePartClock(Session.RunWorkParts));
  status.workToDate = QString::fromStdString(FourPartClock(Session.TotalWorkParts));
  status.workThisRunSeconds = Session.RunWorkSeconds;
  status.workToDateSeconds = Session.TotalWorkSeconds;
  status.running = counting != Period::None;
  // Must precede the comparison, so that a change in today's figures alone is also announced.
  ShowTodayOnBus(status);
  if (all || status != shown.status) {
    // Stored before the signal, so that a slot calling CurrentStatus gets the new values.
    shown.status = status;
    emit StatusChanged(status);
  }
}

SessionStatus TForm1::CurrentStatus() const {
  return faces_.status;
}

void TForm1::PlaySoundShown(const char* fileName) {
  // The handler's own StateShownAtEnd would act only after the sound.
  ShowState();
  PlaySound(fileName);
}
