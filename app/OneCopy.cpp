// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneCopy.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cctype>
#include <cstdio>

#include "StandardError.h"
#include "bus/BusClient.h"
#include "bus/BusService.h"
#include "bus/SessionBus.h"
#include "store/RecordLock.h"

namespace {

QString Capitalised(const QString& sentence) {
  return sentence.isEmpty() ? sentence : sentence.front().toUpper() + sentence.mid(1);
}

}  // namespace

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
        return {OtherCopy::Kind::Silent,
                QCoreApplication::translate("OneCopy", "its window cannot be shown: %1")
                    .arg(QString::fromStdString(answer.reason))
                    .toStdString()};
    }
  }
  return {OtherCopy::Kind::Silent,
          QCoreApplication::translate("OneCopy", "it comes and goes").toStdString()};
}

void TellWhyThisStartEnds(const QString& line, const QString& box) {
  TellOnStandardError(line);
  // A box only where someone reads neither that nor the standard error: not on a terminal,
  // and not on a display that nobody sees (Qt's offscreen and minimal platforms).
  const QString platform = QGuiApplication::platformName();
  if (::isatty(STDERR_FILENO) == 1 || platform == QLatin1String("offscreen") ||
      platform == QLatin1String("minimal")) {
    return;
  }
  QMessageBox message(QMessageBox::Warning, QStringLiteral("Pacequill"), box, QMessageBox::Ok);
  message.setTextFormat(Qt::PlainText);
  message.exec();
}

std::optional<int> TakeTheRecord(const OtherCopy& other, RecordLock& lock) {
  switch (other.kind) {
    case OtherCopy::Kind::Shown:
      TellOnStandardError(QCoreApplication::translate(
          "OneCopy",
          "already running; its window is shown, and the arguments given here "
          "are not applied"));
      return 0;
    case OtherCopy::Kind::Silent:
      if (!lock.Take()) {
        TellWhyThisStartEnds(
            QCoreApplication::translate("OneCopy", "already running, but it does not answer"),
            QCoreApplication::translate("OneCopy",
                                        "Pacequill is already running, but it does not answer."));
        return 1;
      }
      TellOnStandardError(
          QCoreApplication::translate(
              "OneCopy",
              "the name %1 on the session bus is held by a program that does not answer (%2), and "
              "no other Pacequill uses the settings; this one runs without the name, so the "
              "launcher and the command options cannot reach it")
              .arg(QLatin1String(ApplicationId), QString::fromStdString(other.why)));
      return std::nullopt;
    case OtherCopy::Kind::None:
      break;
  }
  if (!lock.Take()) {
    const QString refusal = QString::fromStdString(lock.Refusal());
    //: A sentence in a box, from a reason that begins in lower case; %1 is the reason.
    TellWhyThisStartEnds(refusal,
                         QCoreApplication::translate("OneCopy", "%1.").arg(Capitalised(refusal)));
    return 3;
  }
  return std::nullopt;
}
