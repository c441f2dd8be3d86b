// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// English and every language that the program speaks, by the names of their catalogues.
const std::vector<const char*>& TestedLanguages();

// The program's texts and Qt's own in a language while it lives ("en": the program's own
// English), as a user whose desktop speaks it gets them; afterwards English again, laid out
// from left to right.
class InLanguage {
 public:
  explicit InLanguage(const char* language);
  ~InLanguage();
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};
