// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "widgets/Label.h"

class QKeyEvent;
class QMouseEvent;

// A label that is a web link: underlined in the colour scheme's link colour (kept readable on
// the window's background), with the hand pointer over it. It runs its handler when clicked
// with the left button, or on Enter while it has the keyboard, which Tab gives it. A screen
// reader meets it as a link named by its text, which it can follow. Its hint holds the address
// that it stands for; it is kept, not shown as a tooltip.
class TLinkLabel : public TLabel {
 public:
  TLinkLabel(const QString& caption, QWidget* parent);

  std::string Hint;
  std::function<void()> OnClick;

  // Runs the handler, as a click does.
  void Follow();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};
