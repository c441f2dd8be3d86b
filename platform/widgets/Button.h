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

  // Where the keyboard goes when this button is disabled while it has it: the command that
  // its user most likely wants next, once the handler that disabled it has enabled that.
  // Without one, or when that one is disabled too, Qt's choice stands.
  void SetFocusSuccessor(TButton* successor) { focusSuccessor_ = successor; }
  // QWidget's, and then the keyboard to the successor; also while the window is inactive,
  // when Qt moves the window's focus without telling the button.
  void setEnabled(bool enabled);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TButton* focusSuccessor_ = nullptr;
};
