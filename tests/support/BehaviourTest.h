// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "ModalAnswers.h"
#include "RecordingSoundPlayer.h"
#include "Timer.h"

// The real main window and its prompts, headless. Each test has a fresh settings folder,
// its own sounds recorder and simulated time: timers keep their enabled state but only
// the test delivers their ticks.
class BehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program as with this command line (after the program's name).
  void Start(const std::vector<std::string>& arguments = {});
  // Ends it as the message loop's end does: the main window is destroyed and saves.
  void Exit();
  // Ends the program and starts it again with no arguments, as the next run of the same user:
  // only what it saved carries over.
  void StartAgain();

  // Delivers one tick of an enabled timer, as the message loop would.
  void Tick(TTimer* timer);
  // Delivers ticks while the timer stays enabled, at most `count`; returns how many.
  int Ticks(TTimer* timer, int count);

  std::string SettingsFile() const;
  void WriteSettingsFile(const std::string& contents) const;
  std::string ReadSettingsFile() const;

  std::string Title() const;

  ModalAnswers& answers() { return *answers_; }
  RecordingSoundPlayer sounds;

 private:
  std::unique_ptr<QTemporaryDir> configHome_;
  std::unique_ptr<ModalAnswers> answers_;
  SoundPlayer* previousPlayer_ = nullptr;
};
