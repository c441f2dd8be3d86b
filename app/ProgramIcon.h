// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, compiled into the executable.
QIcon ProgramIcon();
QPixmap ProgramPicture();
QPixmap CoffeeMugPicture();
QPixmap AllDonePicture();
