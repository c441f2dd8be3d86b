// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QImageReader>

namespace {

// Our pictures are PNG files compiled into the program. Left to guess, the image reader
// would first load every image format plugin to ask whether one of them reads PNG; naming
// the format and forbidding the guess keeps to the built-in decoder.
QPixmap ReadPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon DecodeProgramIcon() {
  // The sizes that a window frame, a task bar and a notification area show; the desktop
  // takes larger ones from the installed icon theme.
  QIcon icon;
  for (const char* size : {"16", "22", "24", "32", "48", "64"}) {
    icon.addPixmap(ReadPicture(QString(":/icons/pacequill-%1.png").arg(size)));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  // Decoded once and shared by the application, the main window and the tray icon. Kept
  // until the process ends, as pictures must not outlive the application object's teardown.
  static const QIcon* const icon = new QIcon(DecodeProgramIcon());
  return *icon;
}

QPixmap ProgramPicture() {
  return ProgramIcon().pixmap(32);
}

QPixmap CoffeeMugPicture() {
  return ReadPicture(":/icons/coffee-mug.png");
}

QPixmap AllDonePicture() {
  return ReadPicture(":/icons/all-done.png");
}
