// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Sound.h"

#include "sound/CanberraSoundPlayer.h"

namespace {

SoundPlayer* replacement = nullptr;

// Never destroyed: the sound server's threads must not be torn down by exit handlers.
SoundPlayer& SoundServerPlayer() {
  static auto* player = new CanberraSoundPlayer;
  return *player;
}

}  // namespace

void PlaySound(const std::string& fileName) {
  (replacement != nullptr ? *replacement : SoundServerPlayer()).Play(fileName);
}

SoundPlayer* SetSoundPlayer(SoundPlayer* player) {
  SoundPlayer* previous = replacement;
  replacement = player;
  return previous;
}
