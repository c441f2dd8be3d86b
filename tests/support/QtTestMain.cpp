// Runs GoogleTest inside a headless Qt application.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

namespace {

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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    char runtime[] = "/tmp/pacequill-tests-XXXXXX";
    if (mkdtemp(runtime) != nullptr) {
      qputenv("XDG_RUNTIME_DIR", runtime);
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
