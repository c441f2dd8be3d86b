// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Text is readable when its colour and the colour behind it differ in lightness by a ratio of
// at least 4.5 to 1, as the Web Content Accessibility Guidelines measure it.
inline constexpr double kReadableContrast = 4.5;

// The guidelines' contrast ratio of two opaque colours: from 1 (the same lightness) to 21
// (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// `ink` where it reads on `ground` at 5 to 1; otherwise `ink` lightened (on a dark ground) or
// darkened (on a light one) just far enough to read so, its hue kept. The margin over
// kReadableContrast is for a shade beneath the text, such as a button's gradient.
QColor ReadableOn(const QColor& ink, const QColor& ground);

// How the style paints the ground: flat in its colour, or shaded from it, as buttons are, up to
// some lighter on a dark ground or some darker on a light one.
enum class Ground : unsigned char { Flat, Shaded };

// Keeps a colour that the program does not choose itself readable under any colour scheme:
// role `text` of the widget's palette, in `group` (or in every group), becomes the scheme's
// `source` role made readable on its `ground` role, and follows each change of the scheme.
void KeepTextReadable(QWidget* widget, QPalette::ColorGroup group, QPalette::ColorRole text,
                      QPalette::ColorRole source, QPalette::ColorRole ground,
                      Ground shading = Ground::Flat);
