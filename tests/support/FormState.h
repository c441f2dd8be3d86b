// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <optional>
#include <string>
#include <vector>

#include "SessionState.h"
#include "SessionTexts.h"
#include "StatusWord.h"
#include "Unit1.h"

// Which of the Work, Break and Pause commands are available. A command's button and its
// tray item must agree; a disagreement fails the test at once.
struct Commands {
  bool work = false;
  bool takeBreak = false;
  bool pause = false;
  friend bool operator==(const Commands&, const Commands&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Commands& c) {
    return out << "{work " << c.work << ", break " << c.takeBreak << ", pause " << c.pause << "}";
  }
};

inline Commands CommandsOf(const TForm1& form) {
  EXPECT_EQ(form.btnWork->isEnabled(), form.Work1->isEnabled());
  EXPECT_EQ(form.btnBreak->isEnabled(), form.Takeabreak1->isEnabled());
  EXPECT_EQ(form.btnPause->isEnabled(), form.Pause1->isEnabled());
  return {form.btnWork->isEnabled(), form.btnBreak->isEnabled(), form.btnPause->isEnabled()};
}

inline constexpr Commands kOnlyWork{true, false, false};
inline constexpr Commands kOnlyBreak{false, true, false};
inline constexpr Commands kOnlyPause{false, false, true};
inline constexpr Commands kWorkAndPause{true, false, true};
inline constexpr Commands kBreakAndPause{false, true, true};
inline constexpr Commands kNone{false, false, false};

// The word that a caption of the status word shows, in the language in use.
inline std::optional<StatusWord> StatusWordShownAs(const std::string& caption) {
  for (int i = 0; i < kStatusWords; ++i) {
    const auto word = static_cast<StatusWord>(i);
    if (SessionTexts::StatusWordText(word).toStdString() == caption) {
      return word;
    }
  }
  return std::nullopt;
}

// The status word as shown: its text, and whether its colour is that text's own.
inline std::string StatusWordOf(const TForm1& form) {
  const std::string caption = form.Label4->Caption();
  if (const auto word = StatusWordShownAs(caption)) {
    const Rgb rgb = StatusWordColour(*word);
    EXPECT_EQ(form.Label4->FontColour(), QColor(rgb.red, rgb.green, rgb.blue))
        << "the colour of \"" << caption << "\"";
  }
  return caption;
}

// The three numbers that Apply last took: work minutes, break minutes, repeats.
inline std::vector<int32_t> AppliedNumbers() {
  return {Session.WorkMinutes, Session.BreakMinutes, Session.RepeatCount};
}

inline int RunningPeriodTimers(const TForm1& form) {
  return form.TimerWork->Enabled() + form.TimerBreak->Enabled() + form.TimerWorkLonger->Enabled();
}

inline std::string PauseCaptionOf(const TForm1& form) {
  EXPECT_EQ(form.btnPause->text(), form.Pause1->text());
  return form.btnPause->text().toStdString();
}
