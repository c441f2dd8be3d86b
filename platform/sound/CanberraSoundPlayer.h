// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sound/Sound.h"

struct CanberraLibrary;

// Plays through the desktop's sound server. A file that cannot be played gives the sound
// theme's bell instead; with no sound server the call returns at once in silence.
//
// Every call to the sound library runs on a thread of the player's own, because a sound
// server that has stopped answering can block the library for good. The caller waits for
// the end of the sound at most its length and a margin; while the sound thread is still
// caught in an earlier sound, later sounds are skipped.
class CanberraSoundPlayer : public SoundPlayer {
 public:
  CanberraSoundPlayer();
  CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
  CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

  void Play(const std::string& fileName) override;

 private:
  // The player lives until the process ends: its thread may be caught in the sound library
  // and is never joined.
  ~CanberraSoundPlayer() override;

  struct Sound {
    std::string path;  // empty: the file was not found
    std::chrono::milliseconds length;
  };

  // On the sound thread.
  void Serve();
  void Perform(const Sound& sound);
  int PlayAndWait(const char* property, const std::string& value, std::chrono::milliseconds length);
  int Start(uint32_t id, const char* property, const std::string& value);
  bool OpenContext();
  void CloseContext();
  static void Finished(ca_context* context, uint32_t id, int error, void* player);

  std::mutex requestMutex_;
  std::condition_variable requestChanged_;
  std::optional<Sound> request_;
  uint64_t requested_ = 0;
  uint64_t completed_ = 0;

  const CanberraLibrary* canberra_ = nullptr;  // loaded with the first sound
  ca_context* context_ = nullptr;
  std::mutex playingMutex_;
  std::condition_variable playingFinished_;
  uint32_t lastId_ = 0;
  bool lastFinished_ = false;

  std::thread thread_;
};
