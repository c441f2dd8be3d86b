// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings record of a real main window over and over until it is killed. Every
// save writes the count of saves so far (from 1 again after the greatest number that the
// boxes take) as the three applied numbers and as the total to date, so a record whose values
// disagree would show a save cut in half. Prints the count after each save.
//   XDG_CONFIG_HOME=FOLDER QT_QPA_PLATFORM=offscreen settings-save-loop
#include <QApplication>
#include <cstdio>

#include "Application.h"
#include "ClockTexts.h"
#include "EnteredNumbers.h"
#include "SessionState.h"
#include "SettingsRecord.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Application->Initialize({"pacequill"});
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
  for (int32_t count = 1;; ++count) {
    const int32_t number = (count - 1) % kGreatestEnteredNumber + 1;
    Session.WorkMinutes = number;
    Session.BreakMinutes = number;
    Session.RepeatCount = number;
    Session.RestoreTotalWork(number);
    SaveSettingsRecord(Form1->Placement());
    std::printf("%d\n", count);
    std::fflush(stdout);
  }
}
