// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// A full path without control characters. A relative path, or one with a newline in it
// (pasted by mistake, say), would make folders of a name that nobody meant.
bool UsableFolder(const char* path) {
  if (path == nullptr || path[0] != '/') {
    return false;
  }
  for (const char* at = path; *at != '\0'; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x20 || byte == 0x7f) {
      return false;
    }
  }
  return true;
}

// The variable's value when it names a usable folder; others are to be ignored.
const char* FolderVariable(const char* name) {
  const char* value = std::getenv(name);
  return UsableFolder(value) ? value : nullptr;
}

std::string PasswordDatabaseHome() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(4096);
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr || !UsableFolder(found->pw_dir)) {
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
  if (const char* home = FolderVariable("HOME")) {
    return home;
  }
  return PasswordDatabaseHome();
}

std::string ConfigHome() {
  const char* configHome = FolderVariable("XDG_CONFIG_HOME");
  return configHome != nullptr ? configHome : BelowHome("/.config");
}

std::string DataHome() {
  const char* dataHome = FolderVariable("XDG_DATA_HOME");
  return dataHome != nullptr ? dataHome : BelowHome("/.local/share");
}
