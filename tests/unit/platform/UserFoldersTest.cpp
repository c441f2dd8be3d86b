// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>

#include "ScopedEnvironment.h"
#include "sound/SoundFiles.h"
#include "store/Registry.h"

namespace {

// Where the settings record and the user's own sounds are kept, after the environment.
TEST(UserFoldersTest, TheRecordAndTheUsersSoundsAreInTheHomeFolderOrWhereXdgSaysByteForByte) {
  // The account's entry in the user database gives the folder expected when HOME cannot be used,
  // so the test holds for whichever user runs it.
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string home = user->pw_dir;
  ASSERT_EQ(home.front(), '/');
  using Value = std::optional<QByteArray>;
  // An empty optional unsets the variable, while an empty string sets it to nothing; both must
  // lead to the same fallback. The last two fields are the expected base folders, without the
  // program's own part.
  struct Case {
    const char* what;
    Value home;
    Value configHome;
    Value dataHome;
    std::string config;
    std::string data;
  };
  // A value counts only if it is an absolute path without control characters. A bad XDG value
  // falls back to HOME, and a bad HOME to the account's folder. Bytes that are not UTF-8 are no
  // reason to refuse and must come through unchanged.
  const Case cases[] = {
      {"HOME", "/home/ann", {}, {}, "/home/ann/.config", "/home/ann/.local/share"},
      {"HOME unset", {}, {}, {}, home + "/.config", home + "/.local/share"},
      {"HOME empty", "", {}, {}, home + "/.config", home + "/.local/share"},
      {"HOME relative", "ann", {}, {}, home + "/.config", home + "/.local/share"},
      {"HOME the root folder", "/", {}, {}, "/.config", "/.local/share"},
      {"HOME not UTF-8",
       "/home/l\xe9o",
       {},
       {},
       "/home/l\xe9o/.config",
       "/home/l\xe9o/.local/share"},
      {"XDG folders", "/home/ann", "/cfg", "/data", "/cfg", "/data"},
      {"XDG folders not UTF-8", "/home/ann", "/cfg/\xff\xfe", "/d\xe9j\xe0", "/cfg/\xff\xfe",
       "/d\xe9j\xe0"},
      {"XDG folders relative", "/home/ann", "cfg", "data", "/home/ann/.config",
       "/home/ann/.local/share"},
      {"XDG folders relative, HOME unset",
       {},
       "cfg",
       "",
       home + "/.config",
       home + "/.local/share"},
      {"XDG folders with a newline", "/home/ann", "/cfg\n", "/data\n/x", "/home/ann/.config",
       "/home/ann/.local/share"},
      {"XDG folders with a tab or a delete", "/home/ann", "/c\tfg", "/data\x7f",
       "/home/ann/.config", "/home/ann/.local/share"},
      {"HOME with a newline", "/home/ann\n", {}, {}, home + "/.config", home + "/.local/share"},
      {"HOME with an escape",
       "/home/\x1b[1mann",
       {},
       {},
       home + "/.config",
       home + "/.local/share"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, and all three variables are set each time, so neither the previous
    // case nor the tester's own environment shows through.
    ScopedEnvironment environment;
    environment.Set("HOME", c.home);
    environment.Set("XDG_CONFIG_HOME", c.configHome);
    environment.Set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(TRegistry::UserFilePath(), c.config + "/pacequill/user.reg") << c.what;
    // Only the first folder is the user's own; others may follow it in the list.
    EXPECT_EQ(SoundFolders().front(), c.data + "/pacequill/sounds") << c.what;
  }
}

}  // namespace
