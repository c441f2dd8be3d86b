// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineOptions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>
#include <cstring>
#include <string>

#include "ClockTexts.h"
#include "bus/BusClient.h"

namespace {

constexpr const char* kUsage =
    "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]\n"
    "       pacequill OPTION\n"
    "\n"
    "A work-and-break timer that lives in the notification area. One copy runs per user\n"
    "and session: starting it again shows the running copy's window, and the numbers\n"
    "given to that start are not applied.\n"
    "\n"
    "Numbers, applied at once (a missing one, or 0, is 1):\n"
    "  WORK-MINUTES    minutes of each work period\n"
    "  BREAK-MINUTES   minutes of each break\n"
    "  REPEATS         work sessions in a cycle\n"
    "\n"
    "Options, each alone on the command line:\n"
    "  --status        print the running copy's state on one line, as its tray icon's\n"
    "                  tooltip says it\n"
    "  --show          show the running copy's window\n"
    "  --start-work    start a work period in the running copy\n"
    "  --start-break   start a break in the running copy\n"
    "  --pause         pause what the running copy counts, or resume it\n"
    "  --exit          end the running copy (it asks first)\n"
    "  --help          print this help\n"
    "  --version       print the version\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)\n"
    "      the numbers, the window's place and the total of work to date\n"
    "  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)\n"
    "      your own break.wav, work.wav and done.wav, played in place of Pacequill's\n"
    "\n"
    "Exit status: 0 done; 1 no copy runs, or it did not answer; 2 the running copy\n"
    "refused the command (not available now); 3 the settings are in use by another copy.\n"
    "The running copy is reached on the session bus as org.pacequill.Pacequill.\n";

struct CommandOption {
  const char* option;
  const char* action;  // the running copy's action; none for --status
};

constexpr CommandOption kCommandOptions[] = {
    {"--status", nullptr},          {"--show", "show-window"},
    {"--start-work", "start-work"}, {"--start-break", "start-break"},
    {"--pause", "pause"},           {"--exit", "exit"},
};

int Report(const BusClient::Answer& answer) {
  using Kind = BusClient::Answer::Kind;
  switch (answer.kind) {
    case Kind::Done:
      return 0;
    case Kind::NoCopy:
      std::fprintf(stderr, "pacequill: Pacequill is not running\n");
      return 1;
    case Kind::NoAnswer:
      std::fprintf(stderr, "pacequill: the running Pacequill does not answer\n");
      return 1;
    case Kind::Refused:
      std::fprintf(stderr, "pacequill: %s\n", answer.reason.c_str());
      return 2;
  }
  return 1;
}

int PrintStatus(BusClient& client) {
  const BusClient::Answer answer = client.ReadStatus();
  if (answer.kind != BusClient::Answer::Kind::Done) {
    return Report(answer);
  }
  const QVariant status = answer.properties.value(QStringLiteral("Status"));
  const QVariant clock = answer.properties.value(QStringLiteral("Clock"));
  if (status.metaType() != QMetaType::fromType<QString>() ||
      clock.metaType() != QMetaType::fromType<QString>()) {
    std::fprintf(stderr, "pacequill: the running Pacequill's state cannot be read\n");
    return 1;
  }
  const std::string hint =
      TrayHint(status.toString().toStdString(), clock.toString().toStdString());
  std::printf("%s\n", BusClient::Printable(QString::fromStdString(hint)).c_str());
  return 0;
}

}  // namespace

std::optional<int> AnswerCommandLineOption(int argc, char* argv[]) {
  if (argc != 2) {
    return std::nullopt;
  }
  const char* argument = argv[1];
  if (std::strcmp(argument, "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (std::strcmp(argument, "--version") == 0) {
    std::printf("pacequill %s\n", PACEQUILL_VERSION);
    return 0;
  }
  for (const CommandOption& command : kCommandOptions) {
    if (std::strcmp(argument, command.option) != 0) {
      continue;
    }
    // The session bus needs an application object, but no display.
    QCoreApplication application(argc, argv);
    BusClient client(QDBusConnection::sessionBus());
    if (command.action == nullptr) {
      return PrintStatus(client);
    }
    return Report(client.ActivateAction(command.action));
  }
  return std::nullopt;
}
