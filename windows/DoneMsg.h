// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "widgets/Button.h"
#include "widgets/Form.h"

// The all-done window, shown when the cycle's last work period has ended.
class TAllDone : public TForm {
  Q_OBJECT

 public:
  explicit TAllDone(QWidget* owner);

  QLabel* Label1;
  QLabel* Image1;
  TButton* Button1;

  void Button1Click();
};

extern TAllDone* AllDone;
