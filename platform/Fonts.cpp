/*
 * Builds the program's fonts from lists of families in order of preference, with sizes in pixels
 * so that the screen's resolution does not scale them.
 */
#include "Fonts.h"

#include <QStringList>

namespace {

// The style hint guides Qt's choice when none of the families is installed.
QFont SansSerif(const QStringList& families, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont DialogFont(int pixelHeight, bool bold) {
  return SansSerif(QStringList{"MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans"},
                   pixelHeight, bold);
}

QFont ArialFont(int pixelHeight, bool bold) {
  return SansSerif(QStringList{"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, pixelHeight,
                   bold);
}
