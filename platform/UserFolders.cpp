// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// The variable's value when it is a full path; relative ones are to be ignored.
const char* FullPathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string PasswordDatabaseHome() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(4096);
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
    return {};
  }
  return found->pw_dir;
}

// A folder below the home folder; none when the home folder is unknown.
std::string BelowHome(const char* below) {
  std::string home = HomeFolder();
  if (home.empty()) {
    return {};
  }
  while (home.size() > 1 && home.back() == '/') {
    home.pop_back();
  }
  return (home == "/" ? std::string() : home) + below;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = FullPathVariable("HOME")) {
    return home;
  }
  return PasswordDatabaseHome();
}

std::string ConfigHome() {
  const char* configHome = FullPathVariable("XDG_CONFIG_HOME");
  return configHome != nullptr ? configHome : BelowHome("/.config");
}

std::string DataHome() {
  const char* dataHome = FullPathVariable("XDG_DATA_HOME");
  return dataHome != nullptr ? dataHome : BelowHome("/.local/share");
}
