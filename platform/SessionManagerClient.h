#pragma once

#include <QObject>
#include <string>

class QSocketNotifier;

// A client of the desktop's X session manager, where there is one. Before a logout or a
// shutdown the manager asks whether the session may end, then tells whether it does: the
// question and the notice go to the application object. The program never refuses, and it
// asks to be started again at the next login if it was running.
class SessionManagerClient : public QObject {
 public:
  // Qt would answer the manager itself and never tell of a shutdown that was cancelled, so
  // the manager's address is kept from Qt while it starts: call this before Qt starts, and
  // pass what it returns to the client once Qt is up. Programs started later still see it.
  static std::string HideAddressFromQt();

  // Connects to the manager at that address; with an empty address, or when the manager
  // does not answer, there is no session manager and nothing happens.
  SessionManagerClient(const std::string& address, const std::string& program, QObject* parent);
  ~SessionManagerClient() override;
  SessionManagerClient(const SessionManagerClient&) = delete;
  SessionManagerClient& operator=(const SessionManagerClient&) = delete;

  bool Connected() const { return connection_ != nullptr; }

 private:
  void SetProperties(const std::string& program);
  void ProcessMessages();
  void Disconnect();

  void* connection_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
};
