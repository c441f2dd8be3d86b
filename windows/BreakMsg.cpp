// SPDX-License-Identifier: GPL-3.0-or-later
#include "BreakMsg.h"

#include <QVBoxLayout>

#include "ProgramIcon.h"
#include "PromptNotice.h"
#include "PromptParts.h"
#include "Unit1.h"

TBreakTime* BreakTime = nullptr;

TBreakTime::TBreakTime(QWidget* owner) : TForm(owner, QStringLiteral("Pacequill"), {365, 94}) {
  SetUpPrompt(this);
  Label1 = MakeMessage(tr("Take a break."), {98, 16}, this);
  Image1 = MakePicture(CoffeeMugPicture(), tr("Coffee mug"), this);
  Button1 = MakePromptButton(tr("&Take a break now"), {113, 25}, this);
  Button2 = MakePromptButton(tr("&Work a little longer"), {113, 25}, this);
  Button3 = MakePromptButton(tr("&Skip break"), {113, 25}, this);
  TButton::ShareWidth({Button1, Button2, Button3});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 8, 4, 4);
  layout->setSpacing(0);
  layout->addLayout(PictureAndMessage(Image1, Label1, 99, 8, 119));
  layout->addSpacing(25);
  layout->addLayout(ButtonRow({Button1, Button2, Button3}, {10, 7}));
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  SetCancelButton(Button1);
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button1->setFocus();
  // Normal: the timer waits for the answer, but waiting costs nothing, so a user who asked
  // not to be disturbed is not.
  OfferAsNotice(this, Label1, {Button1, Button2, Button3}, NoticeUrgency::Normal);
}

void TBreakTime::Button1Click() {
  Form1->btnBreak->Click();
  Close();
}

// Overtime: no break starts, the extra work is counted up until the user takes the break.
void TBreakTime::Button2Click() {
  Form1->BeginWorkingLonger();
  Close();
}

void TBreakTime::Button3Click() {
  Form1->btnWork->Click();
  Close();
}
