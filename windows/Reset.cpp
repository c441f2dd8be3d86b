// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reset.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "PromptParts.h"
#include "SessionState.h"
#include "Unit1.h"
#include "widgets/Fonts.h"

// Asks for confirmation before the work session is given up and passes the answer to Form1. Yes
// calls ResetToDefaults and No calls CarryOnAfterReset, and each handler then closes the window.
// The constructor builds the three texts in reading order, because each adds itself to the
// window's description.
TResetWarning* ResetWarning = nullptr;

namespace {

QPixmap HazardSignPicture() {
  return QPixmap(":/icons/hazard-sign.png");
}

// Bold text that wraps within a width made for its lines; a longer text takes more lines.
// Together the texts are what the warning asks about, as a screen reader reads it.
QLabel* MakeWarningText(const QString& text, QSize designSize, bool wraps, TForm* warning) {
  auto* label = new QLabel(text, warning);
  label->setTextFormat(Qt::PlainText);
  Emphasise(label, 13.0 / 11, true);
  label->setWordWrap(wraps);
  label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  // A wrapping text has its width fixed, scaled to the font, and can only grow downwards. One that
  // does not wrap has just a minimum size and can grow sideways.
  if (wraps) {
    label->setFixedWidth(ScaledToText(designSize.width()));
    label->setMinimumHeight(designSize.height());
  } else {
    label->setMinimumSize(designSize);
  }
  // Each text is added after the earlier ones with a blank between them. Trimming drops the blanks
  // that the first text ends with, which would otherwise add to that one.
  const QString description = warning->accessibleDescription();
  warning->setAccessibleDescription((description.isEmpty() ? QString() : description + ' ') +
                                    text.trimmed());
  return label;
}

}  // namespace

TResetWarning::TResetWarning(QWidget* owner) : TForm(owner, tr("Warning!"), {406, 169}) {
  SetUpToolWindow(this);
  Image1 = MakePicture(HazardSignPicture(), tr("Warning sign"), this);
  Label1 = MakeWarningText(
      tr("You are about to stop all timers and lose all information about this work session.  "),
      {280, 32}, true, this);
  Label2 = MakeWarningText(
      tr("This will also reset your options back to %1 work minutes, %2 break minutes, and %3 "
         "repeats.")
          .arg(DefaultWorkMinutes)
          .arg(DefaultBreakMinutes)
          .arg(DefaultRepeatCount),
      {365, 32}, true, this);
  Label3 = MakeWarningText(tr("Are you sure you want to do this?"), {212, 16}, false, this);
  btnYes = MakePromptButton(tr("&Yes"), {75, 25}, this);
  btnNo = MakePromptButton(tr("&No"), {75, 25}, this);

  auto* warning = new QHBoxLayout;
  warning->setSpacing(0);
  warning->addSpacing(1);
  warning->addWidget(Image1, 0, Qt::AlignTop);
  warning->addSpacing(24);
  warning->addWidget(Label1, 0, Qt::AlignTop);
  warning->addStretch();
  auto* question = new QHBoxLayout;
  question->addStretch(78);
  question->addWidget(Label3);
  question->addStretch(75);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(23, 16, 18, 8);
  layout->setSpacing(0);
  layout->addLayout(warning);
  layout->addSpacing(8);
  layout->addWidget(Label2);
  layout->addSpacing(16);
  layout->addLayout(question);
  layout->addSpacing(16);
  layout->addLayout(ButtonRow({btnYes, btnNo}, {4}, 107, 104));

  // The focus starts on No, and Tab goes from there to Yes, although Yes stands first in the row.
  // A key pressed in haste thus meets the answer that does not reset.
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

// Close events are refused: a window closed that way would give Form1 neither answer.
void TResetWarning::closeEvent(QCloseEvent* event) {
  event->ignore();
}
