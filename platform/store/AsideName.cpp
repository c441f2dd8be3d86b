// SPDX-License-Identifier: GPL-3.0-or-later
#include "AsideName.h"

#include <unistd.h>

#include <QDateTime>

// Builds the name from a time stamp taken once, then probes numbered variants of it, starting at
// 2, while the name exists.
std::string FreeAsideName(const std::string& path) {
  const std::string stamped =
      path + ".bad-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  std::string aside = stamped;
  for (int next = 2; ::access(aside.c_str(), F_OK) == 0 && next < 100; ++next) {
    aside = stamped + "-" + std::to_string(next);
  }
  return aside;
}
