// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "widgets/Button.h"
#include "widgets/Form.h"

// The back-to-work prompt, shown when a break has ended.
class TWorkTime : public TForm {
  Q_OBJECT

 public:
  explicit TWorkTime(QWidget* owner);

  QLabel* Label1;
  QLabel* Image1;
  TButton* Button3;
  TButton* Button2;
  TButton* Button1;

  void Button3Click();
  void Button2Click();
  void Button1Click();
};

extern TWorkTime* WorkTime;
