// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window, each prompt, the reset warning and the about window on the X display and
// saves a picture of each, frame included, into the folder given:
//   render-windows FOLDER
// With a language (LANGUAGE=de render-windows FOLDER de), the main window and the break prompt
// in that language, as main-window-de.png and break-prompt-de.png; with "all" after it, every
// window.
// Run it on a private display (scripts/screenshots.sh); it keeps no settings.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "About.h"
#include "Application.h"
#include "BreakMsg.h"
#include "ClockTexts.h"
#include "DayBuckets.h"
#include "DoneMsg.h"
#include "HistoryDatabase.h"
#include "HistoryWindow.h"
#include "Reset.h"
#include "Translations.h"
#include "Unit1.h"
#include "WorkMsg.h"
#include "widgets/Fonts.h"

namespace {

bool Save(QWidget* window, const QString& path) {
  window->raise();
  window->activateWindow();
  QTest::qWait(600);
  const QRect frame = window->frameGeometry();
  const QPixmap picture =
      window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const bool saved = picture.save(path, "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

template <class Prompt>
bool SavePrompt(const QString& path) {
  Prompt prompt(Form1);
  prompt.show();
  const bool saved = Save(&prompt, path);
  prompt.hide();
  return saved;
}

// Two weeks of days as a user might have them: work of different lengths, a break after most
// periods, bonus time now and then, a quiet weekend.
bool WriteSampleHistory() {
  HistoryDatabase database(HistoryDatabase::DefaultPath(), HistoryDatabase::Access::Write, 1000);
  if (database.Open() != HistoryDatabase::Opening::Ready) {
    return false;
  }
  std::vector<PeriodRow> rows;
  const int64_t today = HistoryRecord::Today();
  uint64_t id = 1;
  for (int64_t day = today - 20; day < today; ++day) {
    const bool weekend = Weekday(day) >= 6;
    const int periods = weekend ? static_cast<int>(day % 3) : 6 + static_cast<int>(day % 5);
    int64_t at = day * 86400 + 8 * 3600;
    for (int period = 0; period < periods; ++period) {
      const int32_t work = (20 + static_cast<int32_t>((day + period) % 4) * 5) * 60;
      rows.push_back({id++,
                      PeriodKind::Work,
                      day,
                      {at, 0},
                      {at + work, 0},
                      work,
                      PeriodEnding::Finished,
                      false});
      at += work;
      if ((day + period) % 7 == 3) {
        rows.push_back({id++,
                        PeriodKind::Bonus,
                        day,
                        {at, 0},
                        {at + 900, 0},
                        900,
                        PeriodEnding::Break,
                        false});
        at += 900;
      }
      if (period + 1 < periods) {
        rows.push_back({id++,
                        PeriodKind::Break,
                        day,
                        {at, 0},
                        {at + 300, 0},
                        300,
                        PeriodEnding::Finished,
                        false});
        at += 300;
      }
    }
  }
  return database.Write(rows);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: render-windows FOLDER [LANGUAGE [all]]\n");
    return 2;
  }
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  qputenv("XDG_DATA_HOME", (settings.path() + QStringLiteral("/data")).toUtf8());
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallTranslations();
  TakeTheDesignFontWhereTheDesktopNamesNone();
  const QDir folder(argv[1]);
  const QString language = argc >= 3 ? QStringLiteral("-") + argv[2] : QString();
  const bool all = argc == 2 || (argc == 4 && std::strcmp(argv[3], "all") == 0);
  auto file = [&folder, &language](const char* name) {
    return folder.filePath(QString::fromLatin1(name) + language + QStringLiteral(".png"));
  };

  Application->Initialize({"pacequill", "25", "5", "4"});
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
  Form1->btnWork->Click();
  for (int i = 0; i < 754; ++i) {
    Form1->TimerWork->DeliverTick();
  }
  Form1->TimerWork->SetEnabled(false);
  bool saved = Save(Form1, file("main-window"));
  saved = SavePrompt<TBreakTime>(file("break-prompt")) && saved;
  if (all) {
    saved = SavePrompt<TWorkTime>(file("back-to-work-prompt")) && saved;
    saved = SavePrompt<TAllDone>(file("all-done")) && saved;
    saved = SavePrompt<TResetWarning>(file("reset-warning")) && saved;
    saved = SavePrompt<TAboutBox>(file("about")) && saved;
    saved = WriteSampleHistory() && saved;
    Form1->History1->trigger();
    saved = Save(Form1->findChild<THistoryWindow*>(), file("history")) && saved;
  }
  Application->DestroyMainForm();
  return saved ? 0 : 1;
}
