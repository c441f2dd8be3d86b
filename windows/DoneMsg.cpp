// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoneMsg.h"

#include <QVBoxLayout>

#include "ProgramIcon.h"
#include "PromptNotice.h"
#include "PromptParts.h"

// Builds the window that congratulates the user at the end of a cycle: a picture, a message and
// one OK button, offered on the desktop as a notice too. A press on the button and an answer to
// the notice both end in Button1Click, which closes the window.
TAllDone* AllDone = nullptr;

TAllDone::TAllDone(QWidget* owner) : TForm(owner, tr("Congratulations!"), {199, 82}) {
  SetUpPrompt(this);
  Label1 = MakeMessage(tr("All Done!"), {64, 16}, this);
  Image1 = MakePicture(AllDonePicture(), tr("Exclamation mark"), this);
  Button1 = MakePromptButton(tr("&OK"), {75, 25}, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 8, 5, 9);
  layout->setSpacing(0);
  layout->addLayout(PictureAndMessage(Image1, Label1, 19, 16, 58));
  layout->addSpacing(8);
  layout->addLayout(ButtonRow({Button1}, {}, 59, 55));
  SetCancelButton(Button1);
  Button1->OnClick = [this] { Button1Click(); };
  Button1->setFocus();
  // Low: the cycle is over and the timer stands ready; OK only closes the window.
  OfferAsNotice(this, Label1, {Button1}, NoticeUrgency::Low);
}

void TAllDone::Button1Click() {
  Close();
}
