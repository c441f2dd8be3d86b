// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings record of a real main window over and over until it is killed. Every
// save writes the count of saves so far as the three numbers and as the total to date, so a
// record whose values disagree would show a save cut in half. Prints the count after each
// save.
//   XDG_CONFIG_HOME=FOLDER QT_QPA_PLATFORM=offscreen settings-save-loop
#include <QApplication>
#include <cstdio>
#include <string>

#include "Application.h"
#include "ClockTexts.h"
#include "SessionState.h"
#include "SettingsRecord.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Application->Initialize({"pacequill"});
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
  const SettingsControls controls{Form1->Placement(), *Form1->Edit1, *Form1->Edit2, *Form1->Edit3};
  for (int32_t count = 1;; ++count) {
    const std::string text = std::to_string(count);
    Form1->Edit1->SetText(text);
    Form1->Edit2->SetText(text);
    Form1->Edit3->SetText(text);
    Session.RestoreTotalWork(count);
    SaveSettingsRecord(controls);
    std::printf("%d\n", count);
    std::fflush(stdout);
  }
}
