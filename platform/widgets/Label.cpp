// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Label.h"

#include <QPalette>

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  // Captions are shown letter for letter: by default Qt guesses the format and could take one with
  // tags in it for rich text.
  setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
  return text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

QColor TLabel::FontColour() const {
  return palette().color(QPalette::WindowText);
}

void TLabel::SetFontColour(const QColor& colour) {
  QPalette look = palette();
  look.setColor(QPalette::WindowText, colour);
  setPalette(look);
}

void TLabel::FillBackground(const QColor& colour) {
  QPalette look = palette();
  look.setColor(QPalette::Window, colour);
  setPalette(look);
  // A label does not fill its background by default, so the palette's colour alone would not show.
  setAutoFillBackground(true);
}
