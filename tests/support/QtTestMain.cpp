// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside a headless Qt application.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "widgets/Fonts.h"

namespace {

// Two screens side by side, as many desks have, so that a window's place is tested across
// them: the first is the offscreen platform's own default screen.
constexpr const char* kScreens = R"({"screens": [
  {"name": "Left", "x": 0, "y": 0, "width": 800, "height": 800},
  {"name": "Right", "x": 800, "y": 0, "width": 1024, "height": 768}]})";

// The offscreen platform has no native windows and no notification area; its notes about
// that say nothing about the program.
void QuietAboutOffscreenLimits(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  if (message.startsWith("This plugin does not support") ||
      message.contains("systemTrayWindowChanged")) {
    return;
  }
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler(QuietAboutOffscreenLimits);
  char screens[] = "/tmp/pacequill-screens-XXXXXX";
  const int screensFile = mkstemp(screens);
  if (screensFile >= 0) {
    close(screensFile);
    QFile file(screens);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(kScreens);
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens);
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  QString ownRuntime;
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    char runtime[] = "/tmp/pacequill-tests-XXXXXX";
    if (mkdtemp(runtime) != nullptr) {
      qputenv("XDG_RUNTIME_DIR", runtime);
      ownRuntime = runtime;
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // The fonts of a desktop that names none, as the program takes them.
  TakeTheDesignFontWhereTheDesktopNamesNone();
  if (screensFile >= 0) {
    unlink(screens);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  const int result = RUN_ALL_TESTS();
  if (!ownRuntime.isEmpty()) {
    QDir(ownRuntime).removeRecursively();
  }
  return result;
}
