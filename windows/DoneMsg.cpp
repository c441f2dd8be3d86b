// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoneMsg.h"

#include "ProgramIcon.h"
#include "PromptNotice.h"
#include "PromptParts.h"

TAllDone* AllDone = nullptr;

TAllDone::TAllDone(QWidget* owner) : TForm(owner, tr("Congratulations!"), 199, 82) {
  SetUpPrompt(this);
  Label1 = MakeMessage(tr("All Done!"), {72, 16, 64, 16}, this);
  Image1 = MakePicture(AllDonePicture(), tr("Exclamation mark"), {24, 8}, this);
  Button1 = MakePromptButton(tr("&OK"), {64, 48, 75, 25}, this);
  SetCancelButton(Button1);
  Button1->OnClick = [this] { Button1Click(); };
  Button1->setFocus();
  // Low: the cycle is over and the timer stands ready; OK only closes the window.
  OfferAsNotice(this, Label1, {Button1}, NoticeUrgency::Low);
}

void TAllDone::Button1Click() {
  Close();
}
