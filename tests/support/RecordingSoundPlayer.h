// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Sound.h"

// Stands in for the sound server: notes each sound asked for and returns at once.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  void Play(const std::string& fileName) override {
    played.push_back(fileName);
    if (onPlay) {
      onPlay(fileName);
    }
  }

  std::vector<std::string> played;
  // Runs while the sound "plays", to see the state at that moment.
  std::function<void(const std::string&)> onPlay;
};
