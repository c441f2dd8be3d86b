// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardError.h"

#include <cstdio>

void TellOnStandardError(const QString& text) {
  // Converted to the locale's encoding; as an argument of %s, its percent signs stay literal.
  std::fprintf(stderr, "pacequill: %s\n", text.toLocal8Bit().constData());
}
