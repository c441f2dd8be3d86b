// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "widgets/Button.h"
#include "widgets/Form.h"

// The warning that the Reset command shows before it returns the numbers and the session
// counters to the program's defaults. Only its two buttons answer it.
class TResetWarning : public TForm {
  Q_OBJECT

 public:
  explicit TResetWarning(QWidget* owner);

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  TButton* btnYes;
  TButton* btnNo;

  void btnYesClick();
  void btnNoClick();

 protected:
  // A close request from the window manager answers nothing; the end of the program still
  // ends the warning, as it ends every modal window.
  void closeEvent(QCloseEvent* event) override;
};

extern TResetWarning* ResetWarning;
