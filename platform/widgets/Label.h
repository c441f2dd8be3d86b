// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <string>

// A label whose caption and font colour are part of the program's state.
class TLabel : public QLabel {
 public:
  TLabel(const QString& caption, QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  QColor FontColour() const;
  void SetFontColour(const QColor& colour);

  void FillBackground(const QColor& colour);
};
