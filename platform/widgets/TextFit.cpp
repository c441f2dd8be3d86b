// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextFit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>

namespace {

QFont Condensed(QFont font, int stretch) {
  font.setStretch(stretch);
  return font;
}

// Narrows from `widest` a percent at a time: a face's condensed cut, or Qt's scaling where
// it has none, is not exactly proportional to the stretch asked for.
QFont CondensedUntil(const QFont& font, int widest, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) {
    return font;
  }
  int stretch = std::clamp(widest, kNarrowestStretch, 99);
  QFont condensed = Condensed(font, stretch);
  while (!fits(condensed) && stretch > kNarrowestStretch) {
    condensed = Condensed(font, --stretch);
  }
  return condensed;
}

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

QFont FontFittingWidth(const QFont& font, const QString& text, int width) {
  const int natural = TextWidth(font, text);
  if (natural <= width) {
    return font;
  }
  // The widths' proportion is where the narrowing starts.
  return CondensedUntil(font, 100 * width / natural, [&text, width](const QFont& candidate) {
    return TextWidth(candidate, text) <= width;
  });
}

int ButtonCaptionRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = button->rect();
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}
