// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDBusConnection>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "ClockTexts.h"
#include "CommandLineOptions.h"
#include "OneCopy.h"
#include "ProgramIcon.h"
#include "RemoteControl.h"
#include "Unit1.h"
#include "bus/BusClient.h"
#include "bus/BusService.h"
#include "bus/SessionBus.h"
#include "desktop/SessionManagerClient.h"
#include "desktop/TerminationSignals.h"
#include "store/RecordLock.h"
#include "store/Registry.h"
#include "widgets/CaretBlinkTimeout.h"

int main(int argc, char* argv[]) {
  BusClient::QuietenQtErrorReplyNoise();
  if (const std::optional<int> answered = AnswerCommandLineOption(argc, argv)) {
    return *answered;
  }

  const std::string sessionManager = SessionManagerClient::HideAddressFromQt();

  QApplication qtApplication(argc, argv);
  // The command line as Qt leaves it: options of Qt's own, such as -session, -platform or
  // -reverse, have been taken out, and what remains is the user's.
  const std::vector<std::string> arguments(argv, argv + argc);
  // The desktop shows this name for the program: the notification area's title of its icon,
  // the class of its windows.
  QApplication::setApplicationName("Pacequill");
  QApplication::setDesktopFileName(ApplicationId);
  // Hiding the main window to the tray must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  BusService bus(QDBusConnection::sessionBus(), nullptr);
  if (const std::optional<int> laterStart = ClaimOrShowRunningCopy(bus)) {
    return *laterStart;
  }
  RecordLock recordLock(TRegistry::UserFilePath());
  if (!recordLock.Take()) {
    std::fprintf(stderr, "pacequill: %s\n", recordLock.Refusal().c_str());
    return 3;
  }

  QApplication::setWindowIcon(ProgramIcon());
  CaretBlinkTimeout caretBlinkTimeout(nullptr);
  Application->Initialize(arguments);
  Application->SetTitle(ProgramTitle);
  TerminationSignals terminationSignals([](int) { Application->EndSession(true); }, nullptr);
  SessionManagerClient sessionManagerClient(sessionManager, arguments.front(), nullptr);
  Application->CreateForm(Form1);
  ServeOnBus(bus, *Form1);
  Application->Run();
  return 0;
}
