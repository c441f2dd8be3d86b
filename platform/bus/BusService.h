// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class BusActions;
class StatusAdaptor;

// The program on the desktop's session bus. Owning the application's name there keeps one
// copy running per user and session (as the desktop's own programs do); at its object the
// desktop's launcher, the command line and panels command the program and read its state.
class BusService : public QObject {
 public:
  enum class Claim {
    Owner,           // this copy owns the name: it is the one that runs
    TakenByAnother,  // another copy owns it
    NoBus,           // there is no session bus, or it did not answer
  };

  BusService(QDBusConnection bus, QObject* parent);

  // Asks for the name without queueing behind its owner. The object is in place first, so
  // that a call that started the program finds it.
  Claim ClaimName();

  QDBusConnection Connection() const { return bus_; }
  BusActions& Actions() { return *actions_; }
  StatusAdaptor& Status() { return *status_; }

 private:
  QDBusConnection bus_;
  BusActions* actions_;
  StatusAdaptor* status_;
};
