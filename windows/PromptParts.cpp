// SPDX-License-Identifier: GPL-3.0-or-later
#include "PromptParts.h"

#include <QHBoxLayout>

#include "widgets/Fonts.h"

// Makes the widgets that prompt windows consist of and arranges them in rows. The widgets are
// children of the prompt, while the rows are returned without a parent and the caller must add
// them to a layout.
QLabel* MakePicture(const QPixmap& picture, const QString& name, TForm* prompt) {
  auto* image = new QLabel(prompt);
  image->setPixmap(picture);
  image->setAccessibleName(name);
  image->setFixedSize(32, 32);
  return image;
}

QLabel* MakeMessage(const QString& text, QSize designSize, TForm* prompt) {
  auto* label = new QLabel(text, prompt);
  label->setTextFormat(Qt::PlainText);
  Emphasise(label, 13.0 / 11, true);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(designSize);
  // A second message in the same prompt would replace this description.
  prompt->setAccessibleDescription(text);
  return label;
}

TButton* MakePromptButton(const QString& caption, QSize designSize, TForm* prompt) {
  auto* button = new TButton(caption, prompt);
  button->SetDesignSize(designSize);
  return button;
}

QBoxLayout* PictureAndMessage(QLabel* picture, QLabel* message, int before, int gap, int after) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  // The stretches divide the spare room: with 99 before and 119 after, 218 spare pixels split into
  // just those.
  row->addStretch(before);
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addSpacing(gap);
  row->addWidget(message, 0, Qt::AlignVCenter);
  row->addStretch(after);
  return row;
}

QBoxLayout* ButtonRow(const std::vector<TButton*>& buttons, std::initializer_list<int> gaps,
                      int before, int after) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  if (before > 0) {
    row->addStretch(before);
  }
  const int* gap = gaps.begin();
  for (TButton* button : buttons) {
    // Gaps {10, 7} put 10 before the second button and 7 before the third; once the list runs out,
    // buttons touch.
    if (button != buttons.front() && gap != gaps.end()) {
      row->addSpacing(*gap++);
    }
    row->addWidget(button);
  }
  row->addStretch(after > 0 ? after : 1);
  return row;
}

void SetUpToolWindow(TForm* window) {
  window->MakePromptFrame();
}

void SetUpPrompt(TForm* prompt) {
  SetUpToolWindow(prompt);
  prompt->IgnoreKeysMeantForOthers();
}
