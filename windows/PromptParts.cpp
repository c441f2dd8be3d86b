// SPDX-License-Identifier: GPL-3.0-or-later
#include "PromptParts.h"

#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

QLabel* MakePicture(const QPixmap& picture, const QString& name, QPoint place, TForm* prompt) {
  auto* image = new QLabel(prompt);
  image->setPixmap(picture);
  image->setAccessibleName(name);
  image->setGeometry(QRect(place, QSize(32, 32)));
  return image;
}

QLabel* MakeMessage(const QString& text, QRect place, TForm* prompt) {
  auto* label = new QLabel(text, prompt);
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont(13, true));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(place);
  FitTextToWidth(label, text, label->contentsRect().width());
  prompt->setAccessibleDescription(text);
  return label;
}

TButton* MakePromptButton(const QString& caption, QRect place, TForm* prompt) {
  auto* button = new TButton(caption, prompt);
  button->setGeometry(place);
  FitButtonCaption(button);
  return button;
}

void SetUpToolWindow(TForm* window) {
  window->setFont(DialogFont(11));
  window->MakePromptFrame();
}

void SetUpPrompt(TForm* prompt) {
  SetUpToolWindow(prompt);
  prompt->IgnoreKeysMeantForOthers();
}
