#include <QApplication>
#include <string>
#include <vector>

#include "Application.h"
#include "ClockTexts.h"
#include "ProgramIcon.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  // The command line as Qt leaves it: options of Qt's own, such as -session, -platform or
  // -reverse, have been taken out, and what remains is the user's.
  const std::vector<std::string> arguments(argv, argv + argc);
  QApplication::setApplicationName("pacequill");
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
