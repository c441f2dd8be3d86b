// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that a person reads comes from a catalogue: under a made-up language that marks
// each text it translates, every text of every window, the tray menu and tooltip, the title,
// the status line and the boxes is marked. Under each language that the program speaks,
// nothing that it shows is left in English, Qt's own buttons follow, and `--help`, the
// messages on standard error, the desktop entry and the software centre's description are
// the catalogue's.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <set>

#include "About.h"
#include "Application.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"
#include "Languages.h"
#include "Reset.h"
#include "SessionTexts.h"
#include "WorkMsg.h"

namespace {

// A language in which every text of the program's own reads "⟦text⟧"; Qt's own texts are left
// as they are.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const QString own = QString::fromLatin1(context);
    if (own.startsWith(QLatin1Char('Q'))) {
      return {};
    }
    return QStringLiteral("\u27e6") + QString::fromUtf8(source) + QStringLiteral("\u27e7");
  }
};

// Whether a text is one that no language translates: the program's name, a web address,
// numbers and clocks.
bool NeedsNoTranslation(const QString& text) {
  static const QRegularExpression letters(QStringLiteral("\\p{L}"));
  return text.isEmpty() || text == QLatin1String("Pacequill") ||
         text.startsWith(QLatin1String("https://")) || !text.contains(letters);
}

// Every text that a window shows or tells a screen reader: its title and description, and
// each control's text, tooltip and name.
std::vector<QString> TextsOf(QWidget* window) {
  std::vector<QString> texts{window->windowTitle(), window->accessibleDescription()};
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) {
      continue;
    }
    texts.push_back(widget->toolTip());
    texts.push_back(widget->accessibleName());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      texts.push_back(label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      texts.push_back(button->text());
    }
  }
  return texts;
}

// The main window in a state that shows most of its texts, its tray menu and its tooltip, and
// the other windows as they open.
std::vector<QString> EveryText(std::vector<std::unique_ptr<QWidget>>& made) {
  Form1->btnPause->click();  // a pause that holds nothing: "Resume", "Paused"
  Form1->btnPause->click();
  Form1->Edit1->SetText("1");  // "Click Apply"
  Form1->btnApply->click();
  Form1->btnWork->click();
  Form1->TimerWork->DeliverTick();
  std::vector<QString> texts = TextsOf(Form1);
  texts.push_back(Form1->StatusBar1->PanelText().c_str());
  texts.push_back(QString::fromStdString(Application->Title()));
  Form1->CoolTrayIcon1->MouseEnter();
  texts.push_back(QString::fromStdString(Form1->CoolTrayIcon1->Hint()));
  for (QAction* item : Form1->PopupMenu1->actions()) {
    texts.push_back(item->text());
  }
  for (int word = 0; word < kStatusWords; ++word) {
    texts.push_back(SessionTexts::StatusWordText(static_cast<StatusWord>(word)));
  }
  texts.push_back(SessionTexts::ClockText({{0, 1, 5}, true}));
  made.push_back(std::make_unique<TBreakTime>(Form1));
  made.push_back(std::make_unique<TWorkTime>(Form1));
  made.push_back(std::make_unique<TAllDone>(Form1));
  made.push_back(std::make_unique<TResetWarning>(Form1));
  made.push_back(std::make_unique<TAboutBox>(Form1));
  for (const auto& window : made) {
    const std::vector<QString> ofWindow = TextsOf(window.get());
    texts.insert(texts.end(), ofWindow.begin(), ofWindow.end());
  }
  return texts;
}

// A language's catalogue as translators wrote it: each English text and its translation.
struct Catalogue {
  std::multimap<QString, QString> translations;
  std::map<std::pair<QString, QString>, QString> byContext;
};

Catalogue ReadCatalogue(const char* language) {
  Catalogue catalogue;
  QFile file(QStringLiteral(TRANSLATIONS_FOLDER "/pacequill_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  QString context;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText();
      catalogue.translations.emplace(source, translation);
      catalogue.byContext[{context, source}] = translation;
    }
  }
  return catalogue;
}

// Whether the text shown is an English text that the language translates otherwise.
bool LeftInEnglish(const Catalogue& catalogue, const QString& text) {
  const auto [first, last] = catalogue.translations.equal_range(text);
  if (first == last) {
    return false;
  }
  for (auto translation = first; translation != last; ++translation) {
    if (translation->second == text) {
      return false;  // the translator kept the English word, as for "Pause" in German
    }
  }
  return true;
}

class LanguagesTest : public BehaviourTest {
 protected:
  void TearDown() override {
    made_.clear();
    BehaviourTest::TearDown();
  }
  std::vector<std::unique_ptr<QWidget>> made_;
};

TEST_F(LanguagesTest, EveryTextThatAPersonReadsComesFromACatalogue) {
  MarkingTranslator marking;
  QApplication::installTranslator(&marking);
  Start({"1", "1", "2"});
  std::vector<QString> texts = EveryText(made_);

  // The boxes: a question and an error.
  ShownMessage error;
  answers().Then("look at the Exit box", [&texts](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    texts.push_back(box->windowTitle());
    texts.push_back(box->text());
    box->button(QMessageBox::No)->click();
  });
  Form1->Exit1->trigger();
  answers().AcceptMessage(&error);
  Form1->Edit2->SetText("ten");
  Form1->btnApply->click();
  texts.push_back(QString::fromStdString(error.text));
  QApplication::removeTranslator(&marking);

  for (const QString& text : texts) {
    EXPECT_TRUE(NeedsNoTranslation(text) || text.contains(QStringLiteral("\u27e6")))
        << "not from a catalogue: \"" << text.toStdString() << "\"";
  }
  EXPECT_GT(texts.size(), 100u);
}

class EachLanguageTest : public LanguagesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachLanguageTest, NothingIsLeftInEnglishAndQtsButtonsFollow) {
  const Catalogue catalogue = ReadCatalogue(GetParam());
  const InLanguage language(GetParam());
  Start({"1", "1", "2"});
  for (const QString& text : EveryText(made_)) {
    EXPECT_FALSE(LeftInEnglish(catalogue, text)) << "\"" << text.toStdString() << "\"";
  }
  answers().Then("look at the Exit box", [&catalogue](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), catalogue.byContext.at({"TForm1", "Are you sure you want to exit?"}));
    // "No" is "No" in Spanish and Italian too; "Yes" is English only.
    EXPECT_NE(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Yes")
        << "Qt's own catalogue";
    box->button(QMessageBox::No)->click();
  });
  Form1->Exit1->trigger();
}

// The help and a wrong option's message, as the program prints them to the language's user.
TEST_P(EachLanguageTest, TheHelpAndTheMessagesOnStandardErrorAreTheCatalogues) {
  const Catalogue catalogue = ReadCatalogue(GetParam());
  auto run = [](const char* language, const QString& option) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PACEQUILL_PROGRAM), {option});
    EXPECT_TRUE(program.waitForFinished(20000));
    return std::make_pair(QString::fromUtf8(program.readAllStandardOutput()),
                          QString::fromUtf8(program.readAllStandardError()));
  };
  const auto [help, helpErrors] = run(GetParam(), QStringLiteral("--help"));
  QString translatedHelp;
  for (const auto& [english, translation] : catalogue.translations) {
    if (english.startsWith(QLatin1String("Usage:")) &&
        english.contains(QLatin1String("--status"))) {
      translatedHelp = translation;
    }
  }
  ASSERT_FALSE(translatedHelp.isEmpty());
  EXPECT_EQ(help, translatedHelp);
  EXPECT_TRUE(helpErrors.isEmpty()) << helpErrors.toStdString();
  const auto [nothing, mistake] = run(GetParam(), QStringLiteral("--sing"));
  EXPECT_TRUE(mistake.startsWith(
      QStringLiteral("pacequill: ") +
      catalogue.byContext.at({"CommandLine", "unknown option '%1'"}).arg("--sing")))
      << mistake.toStdString();
}

// The launcher's entry and the software centre carry the language's texts.
TEST_P(EachLanguageTest, TheDesktopEntryAndTheMetainfoCarryTheLanguage) {
  const Catalogue catalogue = ReadCatalogue(GetParam());
  auto read = [](const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
  };
  const QString entry = read(DESKTOP_ENTRY);
  const QString metainfo = read(METAINFO);
  const QString language = QString::fromLatin1(GetParam());
  auto translation = [&catalogue](const char* english) {
    return catalogue.byContext.at({"Metadata", english}).simplified();
  };
  for (const auto& [key, english] :
       std::vector<std::pair<QString, const char*>>{{"GenericName", "Work and Break Timer"},
                                                    {"Comment",
                                                     "Count work down, take breaks, and keep a "
                                                     "total of your work"},
                                                    {"Name", "Start Work"},
                                                    {"Name", "Start Break"},
                                                    {"Name", "Pause"}}) {
    const QString line = QStringLiteral("\n%1[%2]=%3\n").arg(key, language, translation(english));
    EXPECT_TRUE(entry.contains(line)) << line.toStdString();
  }
  EXPECT_TRUE(entry.contains(QStringLiteral("\nKeywords[%1]=").arg(language)));
  const QString summary =
      QStringLiteral("<summary xml:lang=\"%1\">%2</summary>")
          .arg(language,
               translation("Work-and-break timer that lives in the system tray").toHtmlEscaped());
  EXPECT_TRUE(metainfo.contains(summary)) << summary.toStdString();
  EXPECT_EQ(metainfo.count(QStringLiteral("<p xml:lang=\"%1\">").arg(language)), 2);
}

std::vector<const char*> SpokenLanguages() {
  std::vector<const char*> languages = TestedLanguages();
  languages.erase(languages.begin());  // English is the program's own
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguageTest, ::testing::ValuesIn(SpokenLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
