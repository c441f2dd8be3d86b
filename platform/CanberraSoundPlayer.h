#pragma once

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "Sound.h"

// Plays through the desktop's sound server. A file that cannot be played gives the sound
// theme's bell instead; with no sound server the call returns at once in silence. The
// wait for the end is bounded, so a stuck server never freezes the program.
class CanberraSoundPlayer : public SoundPlayer {
 public:
  CanberraSoundPlayer() = default;
  CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
  CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;
  ~CanberraSoundPlayer() override;

  void Play(const std::string& fileName) override;

 private:
  int PlayAndWait(const char* property, const std::string& value, std::chrono::milliseconds length);
  int Start(uint32_t id, const char* property, const std::string& value);
  bool OpenContext();
  void CloseContext();
  static void Finished(ca_context* context, uint32_t id, int error, void* player);

  ca_context* context_ = nullptr;
  std::mutex mutex_;
  std::condition_variable finished_;
  uint32_t lastId_ = 0;
  bool lastFinished_ = false;
};
