// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ShellOpen.h"

#include <QDesktopServices>

namespace {

// Lets only http and https addresses through, to the replacement opener if one is set, else to the
// desktop's. The replacement is borrowed, so it must live until another takes its place.
UrlOpener* replacement = nullptr;

class DesktopOpener : public UrlOpener {
 public:
  bool Open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

bool IsWebAddress(const QUrl& address) {
  return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") &&
         !address.host().isEmpty();
}

}  // namespace

bool ShellOpen(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!IsWebAddress(url)) {
    return false;
  }
  static DesktopOpener desktop;
  return (replacement != nullptr ? *replacement : desktop).Open(url);
}

UrlOpener* SetUrlOpener(UrlOpener* opener) {
  UrlOpener* previous = replacement;
  replacement = opener;
  return previous;
}
