// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusWord.h"

#include <array>

namespace {

struct StatusWordLook {
  StatusWord word;
  const char* text;
  Rgb colour;
};

constexpr std::array<StatusWordLook, 8> kLooks = {{
    {StatusWord::Ready, "Ready", Silver},
    {StatusWord::Working, "Working", Lime},
    {StatusWord::TakingABreak, "Taking a Break", Yellow},
    {StatusWord::BreakTime, "Break Time!", Yellow},
    {StatusWord::BackToWork, "Back to Work!", Red},
    {StatusWord::WorkingLonger, "Working Longer", Yellow},
    {StatusWord::Paused, "Paused", Red},
    {StatusWord::ClickApply, "Click Apply", Aqua},
}};

constexpr bool LooksFollowTheEnum() {
  for (size_t i = 0; i < kLooks.size(); ++i) {
    if (static_cast<size_t>(kLooks[i].word) != i) {
      return false;
    }
  }
  return true;
}
static_assert(LooksFollowTheEnum());

const StatusWordLook& LookOf(StatusWord word) {
  return kLooks[static_cast<size_t>(word)];
}

}  // namespace

const char* StatusWordText(StatusWord word) {
  return LookOf(word).text;
}

Rgb StatusWordColour(StatusWord word) {
  return LookOf(word).colour;
}

std::optional<StatusWord> StatusWordFromText(const std::string& text) {
  for (const auto& look : kLooks) {
    if (text == look.text) {
      return look.word;
    }
  }
  return std::nullopt;
}
