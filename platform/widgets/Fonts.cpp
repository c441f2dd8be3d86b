// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first face of the list that this desktop really has: naming only that one spares the
// font matcher a search for substitutes of every face that is missing, the slowest part of
// opening the first window. Names that the font configuration merely maps to another face
// (Arial to Liberation Sans) are not in the list of installed families, and asking for
// them one by one (QFontDatabase::hasFamily) runs that mapping for each; the plain list
// needs none.
QStringList FacesHere(const QStringList& wanted) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& face : wanted) {
    if (installed.contains(face, Qt::CaseInsensitive)) {
      return {face};
    }
  }
  return wanted;
}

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
  static const QStringList faces =
      FacesHere({"MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
  return SansSerif(faces, pixelHeight, bold);
}

QFont ArialFont(int pixelHeight, bool bold) {
  static const QStringList faces = FacesHere({"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"});
  return SansSerif(faces, pixelHeight, bold);
}
