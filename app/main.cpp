// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDBusConnection>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "ClockTexts.h"
#include "CommandLineOptions.h"
#include "OneCopy.h"
#include "ProgramIcon.h"
#include "RemoteControl.h"
#include "StandardError.h"
#include "Translations.h"
#include "Unit1.h"
#include "bus/BusClient.h"
#include "bus/BusProbe.h"
#include "bus/BusService.h"
#include "bus/DesktopNotices.h"
#include "bus/SessionBus.h"
#include "desktop/PlatformChoice.h"
#include "desktop/ProgramPath.h"
#include "desktop/SessionManagerClient.h"
#include "desktop/TerminationSignals.h"
#include "store/RecordLock.h"
#include "store/Registry.h"
#include "widgets/CaretBlinkTimeout.h"
#include "widgets/Fonts.h"

int main(int argc, char* argv[]) {
  BusClient::QuietenQtErrorReplyNoise();
  if (const std::optional<int> answered = AnswerCommandLineOption(argc, argv)) {
    return *answered;
  }

  const std::string sessionManager = SessionManagerClient::HideAddressFromQt();
  PreferXWhereBothAreOffered(argc, argv);
  // Before Qt connects to the bus, which would wait minutes for a daemon that does not
  // answer. A bus that answers again later is not joined until the next start.
  const bool busSilent =
      ProbeSessionBus(SessionBusAddress(), BusConnectTimeLimitMs) == BusProbe::Silent;
  if (busSilent) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }

  QApplication qtApplication(argc, argv);
  InstallTranslations();
  TakeTheDesignFontWhereTheDesktopNamesNone();
  if (busSilent) {
    TellOnStandardError(QCoreApplication::translate(
        "main",
        "the session bus does not answer; Pacequill runs without it until it is started again "
        "(the launcher and the command options cannot reach it)"));
  }
  // The command line as Qt leaves it: options of Qt's own, such as -session, -platform or
  // -reverse, have been taken out, and so is the session manager's restart option: what
  // remains is the user's.
  std::vector<std::string> arguments(argv, argv + argc);
  const std::string sessionClientId = TakeClientIdOption(arguments);
  // The desktop shows this name for the program: the notification area's title of its icon,
  // the class of its windows.
  QApplication::setApplicationName("Pacequill");
  QApplication::setDesktopFileName(ApplicationId);
  // Hiding the main window to the tray must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  BusService bus(QDBusConnection::sessionBus(), nullptr);
  const OtherCopy otherCopy = ClaimOrShowRunningCopy(bus);
  RecordLock recordLock(TRegistry::UserFilePath());
  if (const std::optional<int> laterStart = TakeTheRecord(otherCopy, recordLock)) {
    return *laterStart;
  }

  QApplication::setWindowIcon(ProgramIcon());
  CaretBlinkTimeout caretBlinkTimeout(nullptr);
  Application->Initialize(arguments);
  Application->SetTitle(ProgramTitle);
  TerminationSignals terminationSignals(
      [](int) {
        if (Form1 != nullptr) {
          Form1->EndsBySignal();
        }
        Application->EndSession(true);
      },
      nullptr);
  // A checkpoint saves as the periodic save does; once the program ends, its last save is
  // the one that counts.
  SessionManagerClient sessionManagerClient(
      sessionManager, ProgramPath(), sessionClientId,
      [] {
        if (Form1 != nullptr && !Application->Terminated()) {
          Form1->SaveQuietly();
        }
      },
      nullptr);
  // The prompts appear as notices too, through the desktop's notification server.
  DesktopNotices notices(QDBusConnection::sessionBus(), QApplication::applicationName());
  DesktopNotices::Use(&notices);
  Application->CreateForm(Form1);
  ServeOnBus(bus, *Form1);
  Application->Run();
  DesktopNotices::Use(nullptr);
  return 0;
}
