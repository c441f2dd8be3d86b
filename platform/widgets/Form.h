// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QAbstractButton;
class UnbiddenKeys;

// A window that a handler creates, shows modally and deletes when it closes. It is
// window-modal over its owner, the main window, so the tray menu stays usable meanwhile.
//
// Its size is its layout's, never smaller than the size it was designed with, and the user
// does not change it: longer texts, a larger font or a language that needs more room make it
// larger, as they change.
class TForm : public QDialog {
 public:
  TForm(QWidget* owner, const QString& caption, QSize designSize);

  // Runs a nested message loop until the window closes.
  int ShowModal();
  void Close();

  // A small caption bar with no buttons in it, always on top of other windows.
  void MakePromptFrame();
  // A fixed-size dialog frame whose caption bar has a close box only.
  void MakeDialogFrame();

  // Escape presses this button; without one, Escape answers nothing.
  void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

  // The window opens by itself, whatever its user is doing: keys meant for another program
  // do not answer it (see UnbiddenKeys).
  void IgnoreKeysMeantForOthers();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FitToLayout();

  QSize designSize_;
  QAbstractButton* cancelButton_ = nullptr;
  UnbiddenKeys* unbiddenKeys_ = nullptr;
  bool noFrameButtons_ = false;
  // This program had the keyboard as the window closed.
  bool keyboardHereWhenHidden_ = false;
};
