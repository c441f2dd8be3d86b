// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionTexts.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QString SessionTexts::StatusWordText(std::optional<StatusWord> word) {
  if (!word) {
    return {};
  }
  //: The status words share one line in large letters, about 20 characters wide at most.
  switch (*word) {
    case StatusWord::Ready:
      return tr("Ready");
    case StatusWord::Working:
      return tr("Working");
    case StatusWord::TakingABreak:
      return tr("Taking a Break");
    case StatusWord::BreakTime:
      return tr("Break Time!");
    case StatusWord::BackToWork:
      return tr("Back to Work!");
    case StatusWord::WorkingLonger:
      return tr("Working Longer");
    case StatusWord::Paused:
      return tr("Paused");
    case StatusWord::ClickApply:
      return tr("Click Apply");
  }
  return {};
}

QString SessionTexts::ClockText(const ClockReading& clock) {
  const QString digits = Text(ClockDigits(clock));
  //: Bonus time: the extra work counted after "Work a little longer"; %1 is "+00:01:05".
  return clock.bonus ? tr("%1  Bonus").arg(digits) : digits;
}

QString SessionTexts::WindowTitle(const std::optional<TitleShown>& title) {
  if (!title) {
    return QString::fromUtf8(ProgramTitle);
  }
  const QString clock = ClockText(title->clock);
  //: The window's title, also on the taskbar: %1 is the clock.
  switch (title->phase) {
    case TitlePhase::Working:
      return tr("%1 - Working - Pacequill").arg(clock);
    case TitlePhase::TakingABreak:
      return tr("%1 - Taking a Break - Pacequill").arg(clock);
    case TitlePhase::Overtime:
      return tr("%1 - Pacequill").arg(clock);
    case TitlePhase::PausedWorking:
      return tr("%1 - Paused:Working - Pacequill").arg(clock);
    case TitlePhase::PausedTakingABreak:
      return tr("%1 - Paused:Taking a Break - Pacequill").arg(clock);
    case TitlePhase::PausedOvertime:
      return tr("%1 - Paused - Pacequill").arg(clock);
  }
  return clock;
}

QString SessionTexts::StatusLine(const std::optional<StatusLineFigures>& figures) {
  if (!figures) {
    return {};
  }
  //: The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this
  //: run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).
  return tr("Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4")
      .arg(figures->sessionNumber)
      .arg(figures->repeatCount)
      .arg(Text(ThreePartClock(figures->runWork)), Text(FourPartClock(figures->totalWork)));
}

QString SessionTexts::TrayHint(const QString& statusWord, const QString& clockText) {
  //: The tray icon's tooltip: %1 the program's name, %2 the status word, %3 the clock.
  return tr("%1 - %2 - Time Left: %3").arg(QString::fromUtf8(ProgramTitle), statusWord, clockText);
}

QString SessionTexts::PauseCaption(bool resume, bool marked) {
  if (marked) {
    //: The Pause button; & marks the access key (Alt+letter), which must differ from those
    //: of Work, Take a Break, Apply and Reset.
    return resume ? tr("Res&ume") : tr("&Pause");
  }
  return resume ? tr("Resume") : tr("Pause");
}
