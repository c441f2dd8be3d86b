// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ProgramPath.h"

#include <QCoreApplication>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {
// Resolves the executable's link, falls back to Qt's answer when that fails or is not absolute,
// and strips the kernel's mark.
constexpr std::string_view kDeletedMark = " (deleted)";
}

std::string ProgramPath(const std::string& executableLink) {
  std::error_code error;
  std::string path = std::filesystem::read_symlink(executableLink, error).string();
  if (error || path.empty() || path.front() != '/') {
    return QCoreApplication::applicationFilePath().toStdString();
  }
  // A file whose real name ends in the mark still exists, so its path stays whole.
  if (path.ends_with(kDeletedMark) && !std::filesystem::exists(path, error)) {
    path.resize(path.size() - kDeletedMark.size());
  }
  return path;
}
