// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <string>

#include "bus/SessionBus.h"

// Speaks to the copy of the program that runs, over the session bus: a later start and the
// command line's options. No call waits longer than the time limit, and none starts a copy
// that does not run.
class BusClient {
 public:
  struct Answer {
    enum class Kind {
      Done,      // the running copy took the call
      NoCopy,    // no copy runs (or there is no session bus)
      NoAnswer,  // a copy runs but did not answer in time, or answered nonsense
      Refused,   // the running copy refused: the command is not available now
    };
    Kind kind = Kind::NoAnswer;
    std::string reason;      // the running copy's or the bus's words, printable
    QVariantMap properties;  // what ReadStatus read
  };

  explicit BusClient(QDBusConnection bus, int timeLimitMs = BusCallTimeLimitMs);

  Answer Activate();
  Answer ActivateAction(const std::string& name);
  // Asks to be told of every change, the counts of each second included, for as long as this
  // connection stays on the bus.
  Answer Watch();
  Answer ReadStatus();

  // Qt 6.4's bus module warns "Trying to construct an instance of an invalid type" from its
  // own thread whenever a call is answered with an error: it fails to copy the error for an
  // internal signal that nobody here listens to. A program that tells the user what went
  // wrong in its own words keeps that noise off standard error; other messages pass.
  static void QuietenQtErrorReplyNoise();

  // Text from the bus, with control characters replaced, so that printing it never sends
  // the terminal a control sequence, and cut to BusTextLimit bytes (marked "..."), so that
  // whoever answers cannot flood the terminal or a box.
  static std::string Printable(const QString& text);

 private:
  Answer Call(const QString& interface, const QString& method, const QVariantList& arguments);

  QDBusConnection bus_;
  int timeLimitMs_;
};
