#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "Application.h"
#include "ClockTexts.h"
#include "ProgramIcon.h"
#include "RecordLock.h"
#include "Registry.h"
#include "SessionManagerClient.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  const std::string sessionManager = SessionManagerClient::HideAddressFromQt();

  QApplication qtApplication(argc, argv);
  // The command line as Qt leaves it: options of Qt's own, such as -session, -platform or
  // -reverse, have been taken out, and what remains is the user's.
  const std::vector<std::string> arguments(argv, argv + argc);
  // The desktop shows this name for the program: the notification area's title of its icon,
  // the class of its windows.
  QApplication::setApplicationName("Pacequill");
  QApplication::setDesktopFileName("pacequill");
  // Hiding the main window to the tray must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  SingleInstance instance(nullptr);
  switch (instance.Claim()) {
    case SingleInstance::Outcome::First:
      break;
    case SingleInstance::Outcome::OtherShown:
      std::fprintf(stderr,
                   "pacequill: already running; its window is shown, and the arguments given "
                   "here are not applied\n");
      return 0;
    case SingleInstance::Outcome::OtherUnreached:
      std::fprintf(stderr, "pacequill: already running, but it does not answer\n");
      return 1;
  }
  RecordLock recordLock(TRegistry::UserFilePath());
  if (!recordLock.Take()) {
    std::fprintf(stderr, "pacequill: %s\n", recordLock.Refusal().c_str());
    return 3;
  }

  QApplication::setWindowIcon(ProgramIcon());
  Application->Initialize(arguments);
  Application->SetTitle(ProgramTitle);
  TerminationSignals terminationSignals([](int) { Application->EndSession(true); }, nullptr);
  SessionManagerClient sessionManagerClient(sessionManager, arguments.front(), nullptr);
  instance.OnShowRequested = [] {
    if (Form1 != nullptr) {
      Form1->ShowWindow1Click();
    }
  };
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
