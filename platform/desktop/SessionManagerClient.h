// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;

// A client of the desktop's X session manager, where there is one. Before a logout or a
// shutdown the manager asks whether the session may end, then tells whether it does: the
// question and the notice go to the application object. The program never refuses, and it
// asks to be started again at the next login if it was running: by its absolute path, with
// the restart option and the client id that the manager gave it, so that the manager knows
// the restarted program for the same client. A save that the manager asks for without a
// shutdown (a checkpoint) saves the program's state.
//
// Not every manager says when a shutdown does not happen after all. Besides its word for it
// (ShutdownCancelled), a manager that has finished its round of saves without ending the
// session (SaveComplete), a new save that is no shutdown, or a long silence after the
// answer all mean that the session goes on; the notice then tells the program so.
class SessionManagerClient : public QObject {
 public:
  // Qt would answer the manager itself and never tell of a shutdown that was cancelled, so
  // the manager's address is kept from Qt while it starts: call this before Qt starts, and
  // pass what it returns to the client once Qt is up. Programs started later still see it.
  static std::string HideAddressFromQt();

  // A manager sends Die as soon as every client has saved; one that has said nothing for this
  // long after the answer has given the shutdown up.
  static constexpr std::chrono::milliseconds kShutdownSilence{30000};

  // The option, followed by the client id, that the manager starts the program again with.
  static constexpr const char* kClientIdOption = "--sm-client-id";

  // Connects to the manager at that address; with an empty address, or when the manager
  // does not answer, there is no session manager and nothing happens. `program` is the
  // absolute path that starts the program again; `previousId` the client id given with the
  // restart option, or empty; `saveState` runs at each checkpoint.
  SessionManagerClient(const std::string& address, const std::string& program,
                       const std::string& previousId, std::function<void()> saveState,
                       QObject* parent,
                       std::chrono::milliseconds shutdownSilence = kShutdownSilence);
  ~SessionManagerClient() override;
  SessionManagerClient(const SessionManagerClient&) = delete;
  SessionManagerClient& operator=(const SessionManagerClient&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // The id under which the manager knows this program; empty without a manager.
  const std::string& ClientId() const { return clientId_; }

 private:
  struct Callbacks;

  void SetProperties(const std::string& program);
  void ProcessMessages();
  void Disconnect();

  void SaveYourself(bool shutdown);
  void Die();
  // The shutdown that the question announced does not happen.
  void ShutdownEnded();

  std::function<void()> saveState_;
  std::string clientId_;
  // The manager greets a new client with a save that asks only for its properties.
  bool greetingSaveDue_ = false;
  void* connection_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
  bool shutdownUnderWay_ = false;
  QTimer shutdownSilence_;
};
