// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PlatformChoice.h"

#include <cstdlib>
#include <cstring>

namespace {

// Chooses X by setting QT_QPA_PLATFORM to xcb, provided both display variables are non-empty and
// neither the environment nor the command line names a platform. A variable that is set but empty
// counts as unset.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool PlatformOnCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // The lengths 10 and 11 include the equals sign, so "-platform=wayland" matches and
    // "-platformtheme" does not.
    if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0 ||
        std::strncmp(argument, "-platform=", 10) == 0 ||
        std::strncmp(argument, "--platform=", 11) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool PreferXWhereBothAreOffered(int argc, char* argv[]) {
  if (!Set("WAYLAND_DISPLAY") || !Set("DISPLAY") || Set("QT_QPA_PLATFORM") ||
      PlatformOnCommandLine(argc, argv)) {
    return false;
  }
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  return true;
}
