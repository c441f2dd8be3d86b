// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The fixed layouts were drawn for the widths of Arial (whose metrics Liberation Sans
// shares). Where this desktop draws in a wider face (DejaVu Sans, when Liberation is not
// installed), a text that would not fit its box is condensed until it does, rather than run
// into its neighbour or be cut off; down to kNarrowestStretch of its width, where it stops.

inline constexpr int kNarrowestStretch = 70;

// The font, condensed as far as needed for the text to take no more than `width` pixels.
QFont FontFittingWidth(const QFont& font, const QString& text, int width);

// A one-line text within the control's width.
void FitTextToWidth(QWidget* control, const QString& text, int width);
// A word-wrapped label's text within its width and `height`.
void FitWrappedText(QLabel* label, int height);
// A button's caption within the room that its frame leaves.
void FitButtonCaption(QPushButton* button);
// The room that a button's frame leaves for its caption.
int ButtonCaptionRoom(const QPushButton* button);
