// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// A blinking caret wakes the program twice a second for as long as its window is active,
// even when nobody types there. As GTK's desktops do (gtk-cursor-blink-timeout), the caret of
// every edit box stops blinking some seconds after the last key press or click, and stays
// shown; the next key press, click or change of focus starts it blinking again. Its timer
// runs only while a box that shows a caret has the focus.
class CaretBlinkTimeout : public QObject {
 public:
  static constexpr int kDefaultTimeoutMs = 10'000;

  explicit CaretBlinkTimeout(QObject* parent, int timeoutMs = kDefaultTimeoutMs);
  ~CaretBlinkTimeout() override;
  CaretBlinkTimeout(const CaretBlinkTimeout&) = delete;
  CaretBlinkTimeout& operator=(const CaretBlinkTimeout&) = delete;

  bool Blinking() const { return !stopped_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restart();
  void Stop();

  QTimer timeout_;
  // The desktop's blink period, 0 when it wants no blinking at all.
  int flashTimeMs_ = 0;
  bool stopped_ = false;
};
