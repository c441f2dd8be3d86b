// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// Installs the program's texts and Qt's own (its buttons, its boxes, its context menus) in the
// user's language, as the locale's settings name it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
// the first language in the user's list that the program speaks. English, the program's own
// language, needs nothing. Call it once the application object exists.
void InstallTranslations(const QLocale& locale = QLocale());

// Takes them away again (tests change languages).
void RemoveTranslations();
