#include "ProgramIcon.h"

QIcon ProgramIcon() {
  QIcon icon;
  for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"}) {
    icon.addFile(QString(":/icons/pacequill-%1.png").arg(size));
  }
  return icon;
}

QPixmap ProgramPicture() {
  return QPixmap(":/icons/pacequill-32.png");
}

QPixmap CoffeeMugPicture() {
  return QPixmap(":/icons/coffee-mug.png");
}

QPixmap AllDonePicture() {
  return QPixmap(":/icons/all-done.png");
}
