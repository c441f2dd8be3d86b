// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneCopy.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <cctype>
#include <cstdio>

#include "bus/BusClient.h"
#include "bus/BusService.h"
#include "bus/SessionBus.h"
#include "store/RecordLock.h"

OtherCopy ClaimOrShowRunningCopy(BusService& bus) {
  // The running copy may end between our asking for the name and our call: then the name is
  // free for this one.
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (bus.ClaimName() != BusService::Claim::TakenByAnother) {
      return {};
    }
    const BusClient::Answer answer = BusClient(bus.Connection()).Activate();
    switch (answer.kind) {
      case BusClient::Answer::Kind::Done:
        return {OtherCopy::Kind::Shown, {}};
      case BusClient::Answer::Kind::NoCopy:
        continue;
      case BusClient::Answer::Kind::NoAnswer:
        return {OtherCopy::Kind::Silent, answer.reason};
      case BusClient::Answer::Kind::Refused:
        return {OtherCopy::Kind::Silent, "its window cannot be shown: " + answer.reason};
    }
  }
  return {OtherCopy::Kind::Silent, "it comes and goes"};
}

void TellWhyThisStartEnds(const std::string& line, const std::string& box) {
  std::fprintf(stderr, "pacequill: %s\n", line.c_str());
  // A box only where someone reads neither that nor the standard error: not on a terminal,
  // and not on a display that nobody sees (Qt's offscreen and minimal platforms).
  const QString platform = QGuiApplication::platformName();
  if (::isatty(STDERR_FILENO) == 1 || platform == QLatin1String("offscreen") ||
      platform == QLatin1String("minimal")) {
    return;
  }
  QMessageBox message(QMessageBox::Warning, QStringLiteral("Pacequill"),
                      QString::fromStdString(box), QMessageBox::Ok);
  message.setTextFormat(Qt::PlainText);
  message.exec();
}

std::optional<int> TakeTheRecord(const OtherCopy& other, RecordLock& lock) {
  switch (other.kind) {
    case OtherCopy::Kind::Shown:
      std::fprintf(stderr,
                   "pacequill: already running; its window is shown, and the arguments given "
                   "here are not applied\n");
      return 0;
    case OtherCopy::Kind::Silent:
      if (!lock.Take()) {
        TellWhyThisStartEnds("already running, but it does not answer",
                             "Pacequill is already running, but it does not answer.");
        return 1;
      }
      std::fprintf(stderr,
                   "pacequill: the name %s on the session bus is held by a program that does not "
                   "answer (%s), and no other Pacequill uses the settings; this one runs without "
                   "the name, so the launcher and the command options cannot reach it\n",
                   ApplicationId, other.why.c_str());
      return std::nullopt;
    case OtherCopy::Kind::None:
      break;
  }
  if (!lock.Take()) {
    std::string box = lock.Refusal();
    if (!box.empty()) {
      box[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(box[0])));
    }
    TellWhyThisStartEnds(lock.Refusal(), box + ".");
    return 3;
  }
  return std::nullopt;
}
