// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A panel in its parent's colour framed by two one-pixel bevels: a lowered outer bevel
// and a raised inner one.
class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* parent);

  // The width of both bevels together: children placed inside keep clear of them.
  static constexpr int kBevelWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
