// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <string>

// Hands a web address to the desktop, which opens it in the user's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const QUrl& address) = 0;
};

// Opens an http or https address through the opener in use; any other text, a file, a
// command or a malformed address, is never passed on. Returns whether the opener took it.
bool ShellOpen(const std::string& address);

// Puts another opener in place (tests record what is opened); nullptr goes back to the
// desktop's. Returns the opener that was in place.
UrlOpener* SetUrlOpener(UrlOpener* opener);
