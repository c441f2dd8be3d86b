// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkMsg.h"

#include <QVBoxLayout>

#include "ProgramIcon.h"
#include "PromptNotice.h"
#include "PromptParts.h"
#include "Unit1.h"

// Builds the prompt and turns its three buttons into actions on the main form. The constructor
// creates the widgets, lays them out and wires each OnClick. Work and longer break act through
// Form1 before closing; Cancel only closes.
TWorkTime* WorkTime = nullptr;

TWorkTime::TWorkTime(QWidget* owner) : TForm(owner, QStringLiteral("Pacequill"), {256, 86}) {
  SetUpPrompt(this);
  Label1 = MakeMessage(tr("Back to Work!"), {97, 16}, this);
  Image1 = MakePicture(ProgramPicture(), tr("Pacequill icon"), this);
  Button3 = MakePromptButton(tr("&Work now"), {75, 25}, this);
  Button2 = MakePromptButton(tr("&Longer Break"), {83, 25}, this);
  Button1 = MakePromptButton(tr("&Cancel"), {75, 25}, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 8, 5, 5);
  layout->setSpacing(0);
  layout->addLayout(PictureAndMessage(Image1, Label1, 51, 8, 58));
  layout->addSpacing(16);
  // The widths fill the 256 form exactly: margins 5 + 5, buttons 75 + 83 + 75, gaps 8 + 5. A
  // longer caption or wider button needs the form size changed too.
  layout->addLayout(ButtonRow({Button3, Button2, Button1}, {8, 5}));
  // Tab runs opposite to the row's listing, starting at Cancel, which also takes the initial focus
  // below. Qt needs these pairs chained in this order.
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  SetCancelButton(Button1);
  Button3->OnClick = [this] { Button3Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button1->setFocus();
  // Normal: as the break prompt, nothing runs on while it waits.
  OfferAsNotice(this, Label1, {Button3, Button2, Button1}, NoticeUrgency::Normal);
}

void TWorkTime::Button3Click() {
  // Clicking the main form's own button keeps a single path for starting work.
  Form1->btnWork->Click();
  Close();
}

// Half a break more.
void TWorkTime::Button2Click() {
  Form1->BeginLongerBreak();
  Close();
}

void TWorkTime::Button1Click() {
  Close();
}
