// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window, each prompt, the reset warning and the about window on the X display and
// saves a picture of each, frame included, into the folder given:
//   render-windows FOLDER
// Run it on a private display (scripts/screenshots.sh); it keeps no settings.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "About.h"
#include "Application.h"
#include "BreakMsg.h"
#include "ClockTexts.h"
#include "DoneMsg.h"
#include "Reset.h"
#include "Unit1.h"
#include "WorkMsg.h"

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

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render-windows FOLDER\n");
    return 2;
  }
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QDir folder(argv[1]);

  Application->Initialize({"pacequill", "25", "5", "4"});
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
  Form1->btnWork->Click();
  for (int i = 0; i < 754; ++i) {
    Form1->TimerWork->DeliverTick();
  }
  Form1->TimerWork->SetEnabled(false);
  bool saved = Save(Form1, folder.filePath("main-window.png"));
  saved = SavePrompt<TBreakTime>(folder.filePath("break-prompt.png")) && saved;
  saved = SavePrompt<TWorkTime>(folder.filePath("back-to-work-prompt.png")) && saved;
  saved = SavePrompt<TAllDone>(folder.filePath("all-done.png")) && saved;
  saved = SavePrompt<TResetWarning>(folder.filePath("reset-warning.png")) && saved;
  saved = SavePrompt<TAboutBox>(folder.filePath("about.png")) && saved;
  Application->DestroyMainForm();
  return saved ? 0 : 1;
}
