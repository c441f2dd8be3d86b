// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "widgets/Button.h"
#include "widgets/Form.h"

// The break prompt, shown when a work period that is not the cycle's last has ended.
class TBreakTime : public TForm {
  Q_OBJECT

 public:
  explicit TBreakTime(QWidget* owner);

  QLabel* Label1;
  QLabel* Image1;
  TButton* Button1;
  TButton* Button2;
  TButton* Button3;

  void Button1Click();
  void Button2Click();
  void Button3Click();
};

extern TBreakTime* BreakTime;
