#include <QApplication>
#include <string>
#include <vector>

#include "Application.h"
#include "ClockTexts.h"
#include "ProgramIcon.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  // The command line as the process got it, before Qt takes out options of its own.
  const std::vector<std::string> arguments(argv, argv + argc);

  QApplication qtApplication(argc, argv);
  // The desktop shows this name for the program: the notification area's title of its icon,
  // the class of its windows.
  QApplication::setApplicationName("Pacequill");
  QApplication::setDesktopFileName("pacequill");
  QApplication::setWindowIcon(ProgramIcon());
  // Hiding the main window to the tray must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  Application->Initialize(arguments);
  Application->SetTitle(ProgramTitle);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
