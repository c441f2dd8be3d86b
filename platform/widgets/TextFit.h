// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QPushButton;

// The windows grow to fit their texts. Only the status bar's line, whose numbers can grow
// without end, may be wider than the room that the window gives it: it is condensed until it
// fits, down to kNarrowestStretch of its width, where it stops.

inline constexpr int kNarrowestStretch = 70;

// The font, condensed as far as needed for the text to take no more than `width` pixels.
QFont FontFittingWidth(const QFont& font, const QString& text, int width);

// The room that a button's frame leaves for its caption.
int ButtonCaptionRoom(const QPushButton* button);
