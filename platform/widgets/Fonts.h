// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The windows draw their texts in the desktop's font: the application's font, which the
// desktop's theme sets. A text that the design emphasises is drawn in that font made larger
// or bold: `scale` times its size. It follows the desktop's font when that changes.
void Emphasise(QWidget* widget, double scale, bool bold);

// A desktop that names no font of its own leaves Qt's fallback, "Sans Serif" at 9 points. The
// windows then take the font they were designed for: Liberation Sans (Arial's widths), or the
// nearest face this desktop has, at 8.25 points (11 pixels on a screen of 96 dots an inch).
// Call it once the application object exists.
void TakeTheDesignFontWhereTheDesktopNamesNone();

// The layouts were drawn for a dialog font of 11 pixels: how many times larger the desktop's
// font is. Widths that are made for lines of text (a wrapped text's width) grow with it.
double TextScale();
int ScaledToText(int pixels);
