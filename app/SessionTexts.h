// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "ClockTexts.h"
#include "StatusWord.h"

// What the session's state reads as, in the user's language: the status word, the clock, the
// window title, the status line, the tray's tooltip and the Pause command's caption. The
// English texts are the program's own; the numbers and clocks are the same in every language.
class SessionTexts {
  Q_DECLARE_TR_FUNCTIONS(SessionTexts)

 public:
  static QString StatusWordText(std::optional<StatusWord> word);
  static QString ClockText(const ClockReading& clock);
  static QString WindowTitle(const std::optional<TitleShown>& title);
  static QString StatusLine(const std::optional<StatusLineFigures>& figures);
  static QString TrayHint(const QString& statusWord, const QString& clockText);
  // "Pause" or "Resume"; with its access key marked for the button.
  static QString PauseCaption(bool resume, bool marked);
};
