// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>

#include "widgets/Button.h"
#include "widgets/Form.h"

// The pieces that the prompt windows share: a 32 x 32 picture, a bold one-line message
// centred in its box, and buttons in the dialog font. Texts that are wider here than the
// layout allows are condensed to fit their boxes.
// A picture, named for a screen reader by what it shows.
QLabel* MakePicture(const QPixmap& picture, const QString& name, QPoint place, TForm* prompt);
// The message is what the prompt asks about: a screen reader reads it as the window's
// description.
QLabel* MakeMessage(const QString& text, QRect place, TForm* prompt);
TButton* MakePromptButton(const QString& caption, QRect place, TForm* prompt);

// Small windows that stay on top: dialog font, tool frame without buttons.
void SetUpToolWindow(TForm* window);
// The prompts, which open by themselves at the end of a period: tool windows that take no
// keys meant for another program.
void SetUpPrompt(TForm* prompt);
