// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include <QLocale>

#include "Translations.h"

// Keeps the fixed list of language codes that tests run through, and holds one language's texts
// installed from an InLanguage's construction until its destruction.
const std::vector<const char*>& TestedLanguages() {
  static const std::vector<const char*> languages = {"en", "de", "fr", "es", "it",    "pt_BR", "nl",
                                                     "pl", "ru", "uk", "ja", "zh_CN", "ar"};
  return languages;
}

InLanguage::InLanguage(const char* language) {
  InstallTranslations(QLocale(QString::fromLatin1(language)));
}

InLanguage::~InLanguage() {
  RemoveTranslations();
}
