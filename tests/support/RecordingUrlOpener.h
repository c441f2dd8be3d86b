// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "desktop/ShellOpen.h"

// Stands in for the desktop's opener: notes each address handed to it.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& address) override {
    opened.push_back(address.toString().toStdString());
    return succeeds;
  }

  std::vector<std::string> opened;
  // Whether the desktop could open it; the program must not care.
  bool succeeds = true;
};
