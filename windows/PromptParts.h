#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>

#include "Button.h"
#include "Form.h"

// The pieces that the prompt windows share: a 32 x 32 picture, a bold one-line message
// centred in its box, and buttons in the dialog font.
QLabel* MakePicture(const QPixmap& picture, QPoint place, TForm* prompt);
QLabel* MakeMessage(const char* text, QRect place, TForm* prompt);
TButton* MakePromptButton(const char* caption, QRect place, TForm* prompt);

// Prompt windows: dialog font, tool frame without buttons, always on top.
void SetUpPrompt(TForm* prompt);
