// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reset.h"

#include <QCloseEvent>
#include <algorithm>

#include "PromptParts.h"
#include "SessionState.h"
#include "Unit1.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

TResetWarning* ResetWarning = nullptr;

namespace {

QPixmap HazardSignPicture() {
  return QPixmap(":/icons/hazard-sign.png");
}

// Bold text that wraps within its box. Where the face here is wider than the layout's, the
// text is condensed until its lines fit the box; a box still too small grows downwards rather
// than cut a line off. Together the texts are what the warning asks about, as a screen reader
// reads it.
QLabel* MakeWarningText(const QString& text, QRect place, TForm* warning) {
  auto* label = new QLabel(text, warning);
  label->setTextFormat(Qt::PlainText);
  label->setFont(ArialFont(13, true));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  FitWrappedText(label, place.height());
  place.setHeight(std::max(place.height(), label->heightForWidth(place.width())));
  label->setGeometry(place);
  const QString description = warning->accessibleDescription();
  warning->setAccessibleDescription((description.isEmpty() ? QString() : description + ' ') +
                                    text.trimmed());
  return label;
}

}  // namespace

TResetWarning::TResetWarning(QWidget* owner) : TForm(owner, tr("Warning!"), 406, 169) {
  SetUpToolWindow(this);
  Image1 = MakePicture(HazardSignPicture(), tr("Warning sign"), {24, 16}, this);
  Label1 = MakeWarningText(
      tr("You are about to stop all timers and lose all information about this work session.  "),
      {80, 16, 280, 32}, this);
  Label2 = MakeWarningText(
      tr("This will also reset your options back to %1 work minutes, %2 break minutes, and %3 "
         "repeats.")
          .arg(DefaultWorkMinutes)
          .arg(DefaultBreakMinutes)
          .arg(DefaultRepeatCount),
      {23, 56, 365, 32}, this);
  Label3 = MakeWarningText(tr("Are you sure you want to do this?"), {101, 104, 212, 16}, this);
  btnYes = MakePromptButton(tr("&Yes"), {130, 136, 75, 25}, this);
  btnNo = MakePromptButton(tr("&No"), {209, 136, 75, 25}, this);
  setTabOrder(btnNo, btnYes);
  btnYes->OnClick = [this] { btnYesClick(); };
  btnNo->OnClick = [this] { btnNoClick(); };
  btnNo->setFocus();
}

void TResetWarning::btnYesClick() {
  Form1->ResetToDefaults();
  Close();
}

void TResetWarning::btnNoClick() {
  Form1->CarryOnAfterReset();
  Close();
}

void TResetWarning::closeEvent(QCloseEvent* event) {
  event->ignore();
}
