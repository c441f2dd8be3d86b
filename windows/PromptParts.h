// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <initializer_list>
#include <vector>

#include "widgets/Button.h"
#include "widgets/Form.h"

class QBoxLayout;

// The pieces that the prompt windows share: a 32 x 32 picture, a bold message centred in its
// box, buttons in the window's font, and the layouts that place them as the design does.
// Sizes and gaps are the design's, in pixels; texts that need more room get it.

// A picture, named for a screen reader by what it shows.
QLabel* MakePicture(const QPixmap& picture, const QString& name, TForm* prompt);
// The message is what the prompt asks about: a screen reader reads it as the window's
// description.
QLabel* MakeMessage(const QString& text, QSize designSize, TForm* prompt);
TButton* MakePromptButton(const QString& caption, QSize designSize, TForm* prompt);

// The picture and the message side by side, the message centred on the picture's height. The
// design leaves `before` and `after` free on either side of the pair: room that the window has
// beyond the pair is shared in that proportion.
QBoxLayout* PictureAndMessage(QLabel* picture, QLabel* message, int before, int gap, int after);
// Buttons in a row with the design's gaps between them; a row narrower than the window shares
// the room before and after it as `before` to `after`, or has it after the last button.
QBoxLayout* ButtonRow(const std::vector<TButton*>& buttons, std::initializer_list<int> gaps,
                      int before = 0, int after = 0);

// Small windows that stay on top: the desktop's font, tool frame without buttons.
void SetUpToolWindow(TForm* window);
// The prompts, which open by themselves at the end of a period: tool windows that take no
// keys meant for another program.
void SetUpPrompt(TForm* prompt);
