// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The program's catalogues are built into it; Qt's come with Qt (Debian's
// qt6-translations-l10n).
constexpr const char* kOwnFolder = ":/i18n";

// Qt lays the windows out from right to left where this reads "RTL", as it asks every catalogue.
//: "LTR" for languages written from left to right, "RTL" for those written from right to left.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> qts;

// The first language of the user's list that the program speaks; none when that is English,
// the language of its own texts, or when it speaks none of them.
std::unique_ptr<QTranslator> OwnTexts(const QLocale& locale) {
  for (const QString& language : locale.uiLanguages()) {
    if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) {
      return nullptr;
    }
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale(language), QStringLiteral("pacequill"), QStringLiteral("_"),
                    QString::fromLatin1(kOwnFolder))) {
      return texts;
    }
  }
  return nullptr;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
  RemoveTranslations();
  std::unique_ptr<QTranslator> ownTexts = OwnTexts(locale);
  if (!ownTexts) {
    return;
  }
  // Qt's texts in the same language as ours, not in another one that the user also reads.
  const QString language = ownTexts->language();
  auto qtTexts = std::make_unique<QTranslator>();
  if (qtTexts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts.get());
    qts = std::move(qtTexts);
  }
  // Installed last, so it is asked first.
  QCoreApplication::installTranslator(ownTexts.get());
  own = std::move(ownTexts);
}

void RemoveTranslations() {
  for (std::unique_ptr<QTranslator>* translator : {&own, &qts}) {
    if (*translator) {
      QCoreApplication::removeTranslator(translator->get());
      translator->reset();
    }
  }
}
