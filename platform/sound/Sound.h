// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Plays a sound file and returns when it has finished. A bare file name is looked up in
// the working directory, beside the executable, then in the installed sounds folder.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(const std::string& fileName) = 0;
};

// Plays through the player in use: the desktop's sound server unless one was put in its
// place.
void PlaySound(const std::string& fileName);

// Puts another player in place (tests record what is played); nullptr goes back to the
// sound server. Returns the player that was in place.
SoundPlayer* SetSoundPlayer(SoundPlayer* player);
