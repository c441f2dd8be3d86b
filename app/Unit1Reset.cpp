// SPDX-License-Identifier: GPL-3.0-or-later
// Reset: after a warning, back to the program's default numbers and a fresh cycle.

#include "ModalWindow.h"
#include "Reset.h"
#include "ResetOrigin.h"
#include "SessionState.h"
#include "Unit1.h"

// The warning's answer needs to know what Reset interrupted. A running period is held
// first, so that no second passes while the user decides. The tray menu stays usable
// during the warning, so its Pause and Reset are taken away until the answer.
void TForm1::btnResetClick() {
  const ResetOriginValue origin = ResetOriginOf(Label4->Caption());
  if (origin == ResetFromRunning) {
    btnPause->Click();
  }
  Pause1->setEnabled(false);
  Reset1->setEnabled(false);
  Session.ResetOrigin = origin;
  ShowModalWindow(ResetWarning, this);
}
