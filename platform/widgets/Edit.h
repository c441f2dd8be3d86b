// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

#include "EventDispatch.h"

// A single-line edit box. Its change handler runs on every real change of the text, at
// once and nested inside the assignment when code sets the text; its key handler sees each
// typed character and may replace it with 0, which drops it. Text comes in only by typing,
// by the program and by the box's context menu: the paste keys, the middle mouse button's
// paste of the selection, dropped text and an input method's text are refused, so that the
// key handler sees all that is typed. A disabled box's number stays readable under any colour
// scheme.
class TEdit : public QLineEdit {
 public:
  TEdit(const QString& text, QWidget* parent);

  std::function<void()> OnChange;
  std::function<void(char& key)> OnKeyPress;

  std::string Text() const;
  void SetText(const std::string& text);

  // At least the size that the design gives it, and wide enough for `widest` to show whole.
  void SetDesignSize(QSize size, const QString& widest);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The character that a key press types, as the key handler sees it: control letters
  // give their control codes, Ctrl+Backspace gives DEL (127), navigation and Delete keys
  // type nothing.
  static std::optional<char> TypedCharacter(const QKeyEvent& event);

  QSize designSize_;
  QString widest_;
  int settingText_ = 0;
  NestedCall nestedChange_;
};
