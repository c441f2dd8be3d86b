// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <set>

class QWidget;

// Holds back from a window that opens by itself the key presses that were meant for another
// program: one that began before the window showed (a key held down, repeating into it), or
// that came within half a second of that, while its user was still typing elsewhere; a
// button's access key (Alt with a letter) is held back as well. Clicks are not held back, nor
// keys pressed once the window has settled.
class UnbiddenKeys : public QObject {
 public:
  explicit UnbiddenKeys(QWidget* window);

  // From the window's show and hide events.
  void WindowShown();
  void WindowHidden();

  static constexpr std::chrono::milliseconds kSettleTime{500};

  // Tests run the clock themselves.
  using Clock = std::function<std::chrono::milliseconds()>;
  static void SetClock(Clock clock);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MeantForOthers(int key, bool repeated);

  QWidget* window_;
  std::chrono::milliseconds shownAt_{};
  bool shown_ = false;
  // Keys whose press the window took: their repeats are the user's too.
  std::set<int> takenKeys_;
};
