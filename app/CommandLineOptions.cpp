// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineOptions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HistoryDatabase.h"
#include "HistoryExport.h"
#include "SessionTexts.h"
#include "StandardError.h"
#include "StatusFollower.h"
#include "Translations.h"
#include "bus/BusClient.h"
#include "bus/BusProbe.h"
#include "bus/SessionBus.h"
#include "desktop/SessionManagerClient.h"

namespace {

// A text marked for translation where it is defined.
QString Tr(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

//: The whole of `pacequill --help`. Keep the options, the file paths, the environment
//: variables and the bus name as they are, and keep lines under 80 characters.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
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
    "  --follow        print that line again at each change, every second while it\n"
    "                  counts, until ended; for a panel\n"
    "  --show          show the running copy's window\n"
    "  --start-work    start a work period in the running copy\n"
    "  --start-break   start a break in the running copy\n"
    "  --pause         pause what the running copy counts, or resume it\n"
    "  --exit          end the running copy (it asks first)\n"
    "  --export-history\n"
    "                  print every period of the history of your days as CSV (a\n"
    "                  spreadsheet opens it), whether or not a copy runs\n"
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
    "  $XDG_DATA_HOME/pacequill/history.sqlite\n"
    "      the history of your days: every period counted (an SQLite database)\n"
    "\n"
    "Exit status: 0 done; 1 no copy runs, or it or the session bus did not answer, or\n"
    "the history cannot be read; 2 the running copy refused the command (not available\n"
    "now), or the command line is wrong; 3 the settings are in use by another copy.\n"
    "The running copy is reached on the session bus as org.pacequill.Pacequill.\n");

//: What a wrong command line prints after what is wrong with it.
const char* const kShortUsage =
    QT_TRANSLATE_NOOP("CommandLine",
                      "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]\n"
                      "       pacequill OPTION\n"
                      "Run 'pacequill --help' for the options.\n");

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// How long the export waits for a writer that holds the record locked.
constexpr int kExportWaitMs = 5000;

struct CommandOption {
  const char* option;
  const char* action;  // the running copy's action; none for --status
};

constexpr CommandOption kCommandOptions[] = {
    {"--status", nullptr},
    {"--follow", nullptr},
    {"--show", "show-window"},
    {"--start-work", "start-work"},
    {"--start-break", "start-break"},
    {"--pause", "pause"},
    {"--exit", "exit"},
};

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
  if (argument == "--help" || argument == "-h" || argument == "--version" ||
      argument == "--export-history") {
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

// What can be wrong with a command line.
enum class Mistake { None, ValueMissing, UnknownOption, OptionNotAlone };

struct CommandLine {
  const char* option = nullptr;  // the one option of the program's own
  Mistake mistake = Mistake::None;
  std::string argument;  // the argument that is wrong
};

QString MistakeText(const CommandLine& line) {
  switch (line.mistake) {
    case Mistake::ValueMissing:
      return QCoreApplication::translate("CommandLine", "option '%1' needs a value")
          .arg(QString::fromStdString(line.argument));
    case Mistake::UnknownOption:
      return QCoreApplication::translate("CommandLine", "unknown option '%1'")
          .arg(QString::fromStdString(Shown(line.argument)));
    case Mistake::OptionNotAlone:
      return QCoreApplication::translate("CommandLine",
                                         "an option stands alone on the command line");
    case Mistake::None:
      break;
  }
  return {};
}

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
        line.mistake = Mistake::ValueMissing;
        line.argument = argument;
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
      line.mistake = Mistake::UnknownOption;
      line.argument = argument;
      return line;
    }
    ++options;
    line.option = argv[i];
  }
  if (options > 0 && argc != 2) {
    line.mistake = Mistake::OptionNotAlone;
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
      TellOnStandardError(QCoreApplication::translate("CommandLine", "Pacequill is not running"));
      return 1;
    case Kind::NoAnswer:
      TellOnStandardError(
          QCoreApplication::translate("CommandLine", "the running Pacequill does not answer"));
      return 1;
    case Kind::Refused:
      TellOnStandardError(QString::fromStdString(answer.reason));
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
    TellOnStandardError(
        QCoreApplication::translate("CommandLine", "the running Pacequill's state cannot be read"));
    return 1;
  }
  const QString hint = SessionTexts::TrayHint(status.toString(), clock.toString());
  std::printf("%s\n", BusClient::Printable(hint).c_str());
  return 0;
}

// The record is read as a reader, beside a copy that writes it: what that copy has not written
// yet (at most the last two minutes of the period that counts) is not in it.
int PrintHistory() {
  std::string problem;
  bool printed = true;
  const bool exported = ExportHistory(
      HistoryDatabase::DefaultPath(), kExportWaitMs, {},
      [&printed](const std::string& line) {
        printed = std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
        return printed;
      },
      problem);
  if (!printed || std::fflush(stdout) != 0) {
    //: %1 is the reason, as the system gave it.
    TellOnStandardError(
        QCoreApplication::translate("CommandLine", "standard output cannot be written: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
  }
  if (!exported) {
    //: %1 is the reason, as the system gave it.
    TellOnStandardError(QCoreApplication::translate("CommandLine", "the history cannot be read: %1")
                            .arg(QString::fromStdString(problem)));
    return 1;
  }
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
  if (line.mistake == Mistake::None && line.option == nullptr) {
    return std::nullopt;
  }
  // What is printed is in the user's language; the session bus needs an application object,
  // but no display.
  QCoreApplication application(argc, argv);
  InstallTranslations();
  if (line.mistake != Mistake::None) {
    TellOnStandardError(MistakeText(line));
    Print(stderr, Tr(kShortUsage));
    return 2;
  }
  const std::string argument = line.option;
  if (argument == "--help" || argument == "-h") {
    Print(stdout, Tr(kUsage));
    return 0;
  }
  if (argument == "--version") {
    std::printf("pacequill %s\n", PACEQUILL_VERSION);
    return 0;
  }
  if (argument == "--export-history") {
    return PrintHistory();
  }
  for (const CommandOption& command : kCommandOptions) {
    if (argument != command.option) {
      continue;
    }
    if (ProbeSessionBus(SessionBusAddress(), BusConnectTimeLimitMs) == BusProbe::Silent) {
      TellOnStandardError(
          QCoreApplication::translate("CommandLine", "the session bus does not answer"));
      return 1;
    }
    BusClient client(QDBusConnection::sessionBus());
    if (argument == "--follow") {
      if (!QDBusConnection::sessionBus().isConnected()) {
        BusClient::Answer none;
        none.kind = BusClient::Answer::Kind::NoCopy;
        return Report(none);
      }
      const StatusFollower follower(QDBusConnection::sessionBus());
      return QCoreApplication::exec();
    }
    if (command.action == nullptr) {
      return PrintStatus(client);
    }
    return Report(client.ActivateAction(command.action));
  }
  return std::nullopt;
}
