// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineOptions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "SessionTexts.h"
#include "bus/BusClient.h"
#include "bus/BusProbe.h"
#include "bus/SessionBus.h"
#include "desktop/SessionManagerClient.h"

namespace {

constexpr const char* kUsage =
    "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]\n"
    "       pacequill OPTION\n"
    "\n"
    "A work-and-break timer that lives in the notification area. One copy runs per user\n"
    "and session: starting it again shows the running copy's window, and the numbers\n"
    "given to that start are not applied.\n"
    "\n"
    "Numbers from 1 to 9999, applied at once (a missing one, or 0, is 1):\n"
    "  WORK-MINUTES    minutes of each work period\n"
    "  BREAK-MINUTES   minutes of each break\n"
    "  REPEATS         work sessions in a cycle\n"
    "\n"
    "Options, each alone on the command line (an argument that begins with -- is always\n"
    "an option, never a number):\n"
    "  --status        print the running copy's state on one line, as its tray icon's\n"
    "                  tooltip says it\n"
    "  --show          show the running copy's window\n"
    "  --start-work    start a work period in the running copy\n"
    "  --start-break   start a break in the running copy\n"
    "  --pause         pause what the running copy counts, or resume it\n"
    "  --exit          end the running copy (it asks first)\n"
    "  -h, --help      print this help\n"
    "  --version       print the version\n"
    "\n"
    "Given by the session manager when it starts Pacequill again at login:\n"
    "  --sm-client-id ID   the session manager's name for this copy\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)\n"
    "      the numbers, the window's place and the total of work to date\n"
    "  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)\n"
    "      your own break.wav, work.wav and done.wav, played in place of Pacequill's\n"
    "\n"
    "Exit status: 0 done; 1 no copy runs, or it or the session bus did not answer; 2 the\n"
    "running copy refused the command (not available now), or the command line is wrong;\n"
    "3 the settings are in use by another copy.\n"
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

constexpr const char* kShortUsage =
    "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]\n"
    "       pacequill OPTION\n"
    "Run 'pacequill --help' for the options.\n";

// Qt's own options, which Qt takes out of the command line itself; with one dash or two, and
// those that take a value also as NAME=VALUE.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"widgetcount", false},
    {"testability", false},
};

// How many arguments a Qt option at `argument` spans: 0 when it is not one of Qt's.
int QtOptionLength(const std::string& argument, bool valueFollows) {
  if (argument.size() < 2 || argument[0] != '-') {
    return 0;
  }
  const std::string name = argument.substr(argument[1] == '-' ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    if (name == option.name) {
      return option.takesValue && valueFollows ? 2 : 1;
    }
    if (option.takesValue && name.rfind(std::string(option.name) + "=", 0) == 0) {
      return 1;
    }
  }
  return 0;
}

// How many arguments the restart option at `argument` spans, with its client id: 0 when it
// is not that option.
int ClientIdOptionLength(const std::string& argument) {
  const std::string option = SessionManagerClient::kClientIdOption;
  if (argument == option) {
    return 2;
  }
  return argument.rfind(option + "=", 0) == 0 ? 1 : 0;
}

bool IsOwnOption(const std::string& argument) {
  if (argument == "--help" || argument == "-h" || argument == "--version") {
    return true;
  }
  for (const CommandOption& command : kCommandOptions) {
    if (argument == command.option) {
      return true;
    }
  }
  return false;
}

// An argument as it may be printed: no control characters, not too long.
std::string Shown(const std::string& argument) {
  std::string shown = argument.substr(0, 100);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      c = '?';
    }
  }
  return argument.size() > shown.size() ? shown + "..." : shown;
}

struct CommandLine {
  const char* option = nullptr;  // the one option of the program's own
  std::string mistake;           // what is wrong with the command line
};

// An argument that begins with "--", or is "-h", is an option and never a number; one that
// begins with a single dash is a number (a negative one) or one of Qt's options.
CommandLine ReadCommandLine(int argc, char* argv[]) {
  CommandLine line;
  int options = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (const int length = QtOptionLength(argument, i + 1 < argc)) {
      i += length - 1;
      continue;
    }
    // The session manager's restart option may stand with the numbers.
    if (const int length = ClientIdOptionLength(argument)) {
      if (i + length > argc) {
        line.mistake = "option '" + argument + "' needs a value";
        return line;
      }
      i += length - 1;
      continue;
    }
    const bool isOption = argument.rfind("--", 0) == 0 || argument == "-h";
    if (!isOption) {
      continue;
    }
    if (!IsOwnOption(argument)) {
      line.mistake = "unknown option '" + Shown(argument) + "'";
      return line;
    }
    ++options;
    line.option = argv[i];
  }
  if (options > 0 && argc != 2) {
    line.mistake = "an option stands alone on the command line";
    line.option = nullptr;
  }
  return line;
}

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
  const QString hint = SessionTexts::TrayHint(status.toString(), clock.toString());
  std::printf("%s\n", BusClient::Printable(hint).c_str());
  return 0;
}

}  // namespace

std::string TakeClientIdOption(std::vector<std::string>& arguments) {
  std::string clientId;
  for (size_t i = 1; i < arguments.size();) {
    const int length = ClientIdOptionLength(arguments[i]);
    if (length == 0 || i + length > arguments.size()) {
      ++i;
      continue;
    }
    clientId = length == 2
                   ? arguments[i + 1]
                   : arguments[i].substr(std::strlen(SessionManagerClient::kClientIdOption) + 1);
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + length));
  }
  return clientId;
}

std::optional<int> AnswerCommandLineOption(int argc, char* argv[]) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (!line.mistake.empty()) {
    std::fprintf(stderr, "pacequill: %s\n%s", line.mistake.c_str(), kShortUsage);
    return 2;
  }
  if (line.option == nullptr) {
    return std::nullopt;
  }
  const std::string argument = line.option;
  if (argument == "--help" || argument == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argument == "--version") {
    std::printf("pacequill %s\n", PACEQUILL_VERSION);
    return 0;
  }
  for (const CommandOption& command : kCommandOptions) {
    if (argument != command.option) {
      continue;
    }
    if (ProbeSessionBus(SessionBusAddress(), BusConnectTimeLimitMs) == BusProbe::Silent) {
      std::fprintf(stderr, "pacequill: the session bus does not answer\n");
      return 1;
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
