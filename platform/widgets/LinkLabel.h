// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "widgets/Label.h"

class QMouseEvent;

// A label that looks like a web link, blue and underlined with the hand pointer over it,
// and runs its handler when clicked with the left button. Its hint holds the address that
// it stands for; it is kept, not shown as a tooltip.
class TLinkLabel : public TLabel {
 public:
  TLinkLabel(const QString& caption, QWidget* parent);

  std::string Hint;
  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};
