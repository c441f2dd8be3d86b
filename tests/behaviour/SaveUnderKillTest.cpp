// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record of a program killed in the middle of saving it.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "store/Registry.h"
#include "store/RegistryFile.h"

namespace {

// Starts a program that saves the settings in a loop, kills it with SIGKILL after a random delay,
// then checks that the file left behind parses and holds the values of one single save. The rounds
// share one configuration folder, so each kill strikes a save made over what the round before left
// there. After the last round a save made in this process must clear away the temporary files.
const char* kKey = "HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0";

std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// A folder that does not exist gives an empty list too, the same as one without temporaries.
QStringList Temporaries(const QString& folder) {
  return QDir(folder).entryList({"user.reg.tmp-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST(SaveUnderKillTest, AKillAtAnyMomentOfASaveLeavesTheOldRecordOrTheNewOneWhole) {
  QTemporaryDir config;
  const QString folder = config.path() + "/pacequill";
  const QString file = folder + "/user.reg";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

  // The seed is printed with a parse failure and in the closing line, so that the same series of
  // delays can be drawn again.
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, 40);
  constexpr int kRounds = 30;
  int killsThatLeftATemporary = 0;
  long savesSeen = 0;
  for (int round = 1; round <= kRounds; ++round) {
    QProcess loop;
    loop.setProcessEnvironment(environment);
    loop.start(SETTINGS_SAVE_LOOP, {});
    ASSERT_TRUE(loop.waitForStarted(10000));
    // Saves are under way once the first one is told; the kill then lands at any moment.
    ASSERT_TRUE(loop.waitForReadyRead(20000)) << "round " << round;
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    ::kill(static_cast<pid_t>(loop.processId()), SIGKILL);
    // The child must have ended before the file is read, or it could still be writing. It also
    // means that its whole output is there to be counted, one line for each save.
    ASSERT_TRUE(loop.waitForFinished(10000));
    savesSeen += loop.readAllStandardOutput().count('\n');

    const std::optional<RegistryFile> record = RegistryFile::Parse(ReadFile(file));
    ASSERT_TRUE(record) << "round " << round << " (seed " << seed << ")";
    const RegistryKey* key = record->FindKey(kKey);
    ASSERT_NE(key, nullptr) << "round " << round;
    for (const char* name : {"Left", "Top", "Width", "Height", "FirstRun"}) {
      EXPECT_NE(key->Find(name), nullptr) << name << ", round " << round;
    }
    const RegistryValue* total = key->Find("TotalWork");
    ASSERT_NE(total, nullptr) << "round " << round;
    // The loop has to give these three and TotalWork the same text in each save; a record mixed
    // from two saves then shows as two different texts.
    for (const char* name : {"Work", "Break", "Repeat"}) {
      const RegistryValue* value = key->Find(name);
      ASSERT_NE(value, nullptr) << name << ", round " << round;
      EXPECT_EQ(TextUpToNull(value->data), TextUpToNull(total->data))
          << name << " and TotalWork come from different saves, round " << round;
    }
    // Counts rounds and not files: a round that finds several temporaries still adds one.
    killsThatLeftATemporary += Temporaries(folder).isEmpty() ? 0 : 1;
  }
  std::cout << kRounds << " kills during " << savesSeen << " saves; " << killsThatLeftATemporary
            << " of them left a temporary file behind (seed " << seed << ")\n";

  // This save runs to its end undisturbed, and the registry is given the file's path directly,
  // since the changed environment was only for the child.
  TRegistry registry(file.toStdString());
  ASSERT_TRUE(registry.OpenKey("Software\\Fennimark\\Pacequill\\1.0", false));
  registry.WriteString("FirstRun", "no");
  registry.CloseKey();
  EXPECT_EQ(Temporaries(folder), QStringList()) << "the next save removes what the kills left";
}

}  // namespace
