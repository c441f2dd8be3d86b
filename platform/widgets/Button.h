// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <functional>

class QKeyEvent;

// A push button whose click operation runs its handler whether or not it is enabled, so
// that code can press a disabled button; a user's click needs it enabled, as usual.
//
// Space and Enter press the focused button, in every window. A button is the default button
// (the one that Enter presses wherever the focus is) only when it is made so: Qt's dialogs
// would otherwise make whichever button last had the focus the default, and draw it so.
class TButton : public QPushButton {
 public:
  TButton(const QString& caption, QWidget* parent);

  std::function<void()> OnClick;

  // Runs the handler directly: an error in it travels on to the caller.
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
