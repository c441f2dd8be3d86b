// SPDX-License-Identifier: GPL-3.0-or-later
// The about window, opened from the tray menu.

#include "About.h"
#include "ModalWindow.h"
#include "Unit1.h"

void TForm1::About1Click() {
  ShowModalWindow(AboutBox, this);
}
