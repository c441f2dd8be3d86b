// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop entry and the software centre's description with their texts in every
// language that the program speaks, from the same catalogues as the program's own texts:
//
//   translate-metadata DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT CATALOGUE.qm...
//
// The English texts are the templates'. Each must be one of those below, which are the texts
// that translators see; a template text that is not here fails the build, so that the two
// never drift apart.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr const char* kContext = "Metadata";

// clang-format off
constexpr const char* kTexts[] = {
    //: The desktop entry's generic name, under the program's name in menus.
    QT_TRANSLATE_NOOP("Metadata", "Work and Break Timer"),
    //: The desktop entry's comment, a menu's tooltip.
    QT_TRANSLATE_NOOP("Metadata", "Count work down, take breaks, and keep a total of your work"),
    //: Words that find the program in a menu's search: separated by semicolons, ending with
    //: one. Keep the English words and add your language's.
    QT_TRANSLATE_NOOP("Metadata", "timer;pomodoro;break;work;"),
    //: The launcher's actions, as the tray menu names them.
    QT_TRANSLATE_NOOP("Metadata", "Start Work"),
    QT_TRANSLATE_NOOP("Metadata", "Start Break"),
    QT_TRANSLATE_NOOP("Metadata", "Pause"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("Metadata", "Work-and-break timer that lives in the system tray"),
    //: The software centre's description.
    QT_TRANSLATE_NOOP("Metadata",
                      "Pacequill counts your work down second by second, announces its end with "
                      "a chime and a prompt that stays on top, counts your breaks, tracks overtime "
                      "as bonus time, pauses and resumes, and keeps a total of your work to date "
                      "between runs."),
    QT_TRANSLATE_NOOP("Metadata",
                      "Closing the window hides it in the notification area, where the icon's "
                      "menu offers every command."),
    //: The software centre's search words, one at a time.
    QT_TRANSLATE_NOOP("Metadata", "timer"),
    QT_TRANSLATE_NOOP("Metadata", "pomodoro"),
    QT_TRANSLATE_NOOP("Metadata", "break"),
    QT_TRANSLATE_NOOP("Metadata", "work"),
};
// clang-format on

struct Catalogue {
  QString language;  // as the file's name has it: de, pt_BR, zh_CN
  std::unique_ptr<QTranslator> texts;
};

bool Known(const QString& english) {
  for (const char* text : kTexts) {
    if (english == QString::fromUtf8(text)) {
      return true;
    }
  }
  std::fprintf(stderr, "translate-metadata: \"%s\" is not among the texts to translate\n",
               qPrintable(english));
  return false;
}

QString Translated(const Catalogue& catalogue, const QString& english) {
  return catalogue.texts->translate(kContext, english.toUtf8().constData());
}

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

bool Write(const QString& path, const QString& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(contents.toUtf8()) == contents.toUtf8().size();
}

// After each translatable key of the desktop entry, the same key in every language.
bool TranslateDesktopEntry(const QString& entry, const std::vector<Catalogue>& catalogues,
                           QString& result) {
  static const QRegularExpression translatable(
      QStringLiteral("^(GenericName|Comment|Keywords|Name)=(.*)$"));
  QString section;
  for (const QString& line : entry.split(QLatin1Char('\n'))) {
    result += line + QLatin1Char('\n');
    if (line.startsWith(QLatin1Char('['))) {
      section = line;
    }
    const QRegularExpressionMatch match = translatable.match(line);
    // The program's own name stays as it is; an action's name is translated.
    if (!match.hasMatch() || (match.captured(1) == QLatin1String("Name") &&
                              section == QLatin1String("[Desktop Entry]"))) {
      continue;
    }
    const QString english = match.captured(2);
    if (!Known(english)) {
      return false;
    }
    for (const Catalogue& catalogue : catalogues) {
      QString text = Translated(catalogue, english).simplified();
      if (match.captured(1) == QLatin1String("Keywords") && !text.endsWith(QLatin1Char(';'))) {
        text += QLatin1Char(';');
      }
      if (text.size() > 1) {
        result += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), catalogue.language, text);
      }
    }
  }
  result.chop(1);
  return true;
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// After each summary, paragraph and keyword of the description, the same in every language.
bool TranslateMetainfo(const QString& metainfo, const std::vector<Catalogue>& catalogues,
                       QString& result) {
  static const QRegularExpression element(
      QStringLiteral("([ \\t]*)<(summary|p|keyword)>(.*?)</\\2>"),
      QRegularExpression::DotMatchesEverythingOption);
  qsizetype done = 0;
  QRegularExpressionMatchIterator matches = element.globalMatch(metainfo);
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    result += metainfo.mid(done, match.capturedEnd() - done);
    done = match.capturedEnd();
    const QString indent = match.captured(1);
    const QString name = match.captured(2);
    const QString english = match.captured(3).simplified();
    if (!Known(english)) {
      return false;
    }
    for (const Catalogue& catalogue : catalogues) {
      const QString text = Translated(catalogue, english).simplified();
      if (!text.isEmpty()) {
        result += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                      .arg(indent, name, catalogue.language, Escaped(text));
      }
    }
  }
  result += metainfo.mid(done);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 5) {
    std::fprintf(stderr,
                 "usage: translate-metadata DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT "
                 "CATALOGUE.qm...\n");
    return 2;
  }
  std::vector<Catalogue> catalogues;
  for (qsizetype i = 5; i < arguments.size(); ++i) {
    Catalogue catalogue;
    catalogue.language =
        QFileInfo(arguments[i]).completeBaseName().section(QLatin1Char('_'), 1, -1);
    catalogue.texts = std::make_unique<QTranslator>();
    if (!catalogue.texts->load(arguments[i])) {
      std::fprintf(stderr, "translate-metadata: %s cannot be read\n", qPrintable(arguments[i]));
      return 1;
    }
    catalogues.push_back(std::move(catalogue));
  }
  QString desktop;
  QString metainfo;
  if (!TranslateDesktopEntry(Read(arguments[1]), catalogues, desktop) ||
      !TranslateMetainfo(Read(arguments[3]), catalogues, metainfo)) {
    return 1;
  }
  if (!Write(arguments[2], desktop) || !Write(arguments[4], metainfo)) {
    std::fprintf(stderr, "translate-metadata: the results cannot be written\n");
    return 1;
  }
  return 0;
}
