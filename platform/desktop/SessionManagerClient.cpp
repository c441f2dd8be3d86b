// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SessionManagerClient.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Application.h"
#include "StandardError.h"

// The X headers define macros (Bool, Status, True) that Qt's headers would trip over.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace {

constexpr const char* kAddressVariable = "SESSION_MANAGER";

// The libraries' own handlers end the process on a broken connection; losing the session
// manager must never end the program.
void IgnoreIceIoError(IceConn) {}

void ReportIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {
  TellOnStandardError(QCoreApplication::translate(
      "SessionManagerClient", "the session manager's connection reported an error"));
}

void ReportSmcError(SmcConn, Bool, int, unsigned long, int, int, SmPointer) {
  TellOnStandardError(
      QCoreApplication::translate("SessionManagerClient", "the session manager reported an error"));
}

SmcConn Connection(void* connection) {
  return static_cast<SmcConn>(connection);
}

std::string UserName() {
  if (const passwd* user = ::getpwuid(::getuid())) {
    return user->pw_name;
  }
  return std::to_string(::getuid());
}

// The properties that the manager keeps of the client. The values are copied in and stay
// here until they have been sent: the library reads them only then.
class PropertyList {
 public:
  void Text(const char* name, const std::string& value) { Add(name, SmARRAY8, {value}); }
  void Texts(const char* name, const std::vector<std::string>& values) {
    Add(name, SmLISTofARRAY8, values);
  }
  void Byte(const char* name, unsigned char value) {
    Add(name, SmCARD8, {std::string(1, static_cast<char>(value))});
  }

  void SendTo(SmcConn connection) {
    std::vector<std::vector<SmPropValue>> values;
    std::vector<SmProp> props;
    std::vector<SmProp*> pointers;
    values.reserve(properties_.size());
    props.reserve(properties_.size());
    for (Property& property : properties_) {
      std::vector<SmPropValue>& list = values.emplace_back();
      for (std::string& value : property.values) {
        list.push_back({static_cast<int>(value.size()), value.data()});
      }
      props.push_back({const_cast<char*>(property.name), const_cast<char*>(property.type),
                       static_cast<int>(list.size()), list.data()});
      pointers.push_back(&props.back());
    }
    SmcSetProperties(connection, static_cast<int>(pointers.size()), pointers.data());
  }

 private:
  struct Property {
    const char* name;
    const char* type;
    std::vector<std::string> values;
  };
  void Add(const char* name, const char* type, std::vector<std::string> values) {
    properties_.push_back({name, type, std::move(values)});
  }
  std::vector<Property> properties_;
};

}  // namespace

// The library's calls, each with the client as its data.
struct SessionManagerClient::Callbacks {
  static SessionManagerClient* Client(SmPointer data) {
    return static_cast<SessionManagerClient*>(data);
  }
  static void SaveYourself(SmcConn, SmPointer data, int /*saveType*/, Bool shutdown,
                           int /*interactStyle*/, Bool /*fast*/) {
    Client(data)->SaveYourself(shutdown != False);
  }
  static void Die(SmcConn, SmPointer data) { Client(data)->Die(); }
  // The manager's round of saves is over and the session goes on.
  static void SaveComplete(SmcConn, SmPointer data) { Client(data)->ShutdownEnded(); }
  static void ShutdownCancelled(SmcConn, SmPointer data) { Client(data)->ShutdownEnded(); }
};

std::string SessionManagerClient::HideAddressFromQt() {
  const char* address = std::getenv(kAddressVariable);
  std::string kept = address != nullptr ? address : "";
  ::unsetenv(kAddressVariable);
  return kept;
}

SessionManagerClient::SessionManagerClient(const std::string& address, const std::string& program,
                                           const std::string& previousId,
                                           std::function<void()> saveState, QObject* parent,
                                           std::chrono::milliseconds shutdownSilence)
    : QObject(parent), saveState_(std::move(saveState)) {
  shutdownSilence_.setSingleShot(true);
  shutdownSilence_.setInterval(shutdownSilence);
  connect(&shutdownSilence_, &QTimer::timeout, this, [this] { ShutdownEnded(); });
  if (address.empty()) {
    return;
  }
  ::setenv(kAddressVariable, address.c_str(), 1);
  IceSetIOErrorHandler(IgnoreIceIoError);
  IceSetErrorHandler(ReportIceError);
  SmcSetErrorHandler(ReportSmcError);

  SmcCallbacks callbacks{};
  callbacks.save_yourself = {Callbacks::SaveYourself, this};
  callbacks.die = {Callbacks::Die, this};
  callbacks.save_complete = {Callbacks::SaveComplete, this};
  callbacks.shutdown_cancelled = {Callbacks::ShutdownCancelled, this};

  std::vector<char> addressText(address.begin(), address.end());
  addressText.push_back('\0');
  std::vector<char> previousIdText(previousId.begin(), previousId.end());
  previousIdText.push_back('\0');
  char* clientId = nullptr;
  char error[256] = {};
  SmcConn connection =
      SmcOpenConnection(addressText.data(), nullptr, SmProtoMajor, SmProtoMinor,
                        SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask |
                            SmcShutdownCancelledProcMask,
                        &callbacks, previousId.empty() ? nullptr : previousIdText.data(), &clientId,
                        sizeof error, error);
  if (connection == nullptr) {
    TellOnStandardError(
        QCoreApplication::translate("SessionManagerClient", "no session manager at %1: %2")
            .arg(QString::fromStdString(address), QString::fromLocal8Bit(error)));
    return;
  }
  clientId_ = clientId != nullptr ? clientId : "";
  std::free(clientId);
  greetingSaveDue_ = clientId_ != previousId;
  connection_ = connection;
  SetProperties(program);
  const int descriptor = IceConnectionNumber(SmcGetIceConnection(connection));
  notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { ProcessMessages(); });
}

SessionManagerClient::~SessionManagerClient() {
  Disconnect();
}

void SessionManagerClient::SetProperties(const std::string& program) {
  PropertyList properties;
  // The numbers and the total come back from the settings at the next start, so the
  // program is started again with no numbers; a clone is another client, without the id.
  properties.Text(SmProgram, program);
  properties.Texts(SmRestartCommand, {program, kClientIdOption, clientId_});
  properties.Texts(SmCloneCommand, {program});
  properties.Text(SmUserID, UserName());
  properties.Text(SmProcessID, std::to_string(::getpid()));
  properties.Byte(SmRestartStyleHint, SmRestartIfRunning);
  properties.SendTo(Connection(connection_));
}

void SessionManagerClient::SaveYourself(bool shutdown) {
  if (shutdown) {
    shutdownUnderWay_ = true;
    Application->QueryEndSession();
  } else {
    // A save that is no shutdown (a checkpoint) saves the program's state, so that the
    // session can be restored as it is now. One that comes while a shutdown was under way
    // shows that the session went on.
    ShutdownEnded();
    if (!greetingSaveDue_ && saveState_) {
      saveState_();
    }
  }
  greetingSaveDue_ = false;
  // The answer is always yes: the program never holds up the end of a session.
  SmcSaveYourselfDone(Connection(connection_), True);
  if (shutdownUnderWay_) {
    shutdownSilence_.start();
  }
}

void SessionManagerClient::Die() {
  shutdownUnderWay_ = false;
  shutdownSilence_.stop();
  Application->EndSession(true);
}

void SessionManagerClient::ShutdownEnded() {
  shutdownSilence_.stop();
  if (!shutdownUnderWay_) {
    return;
  }
  shutdownUnderWay_ = false;
  Application->EndSession(false);
}

void SessionManagerClient::ProcessMessages() {
  if (connection_ == nullptr) {
    return;
  }
  IceConn ice = SmcGetIceConnection(Connection(connection_));
  if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
    TellOnStandardError(QCoreApplication::translate("SessionManagerClient",
                                                    "lost the connection to the session manager"));
    Disconnect();
    // A manager that has gone ends no session.
    ShutdownEnded();
  }
}

void SessionManagerClient::Disconnect() {
  if (connection_ == nullptr) {
    return;
  }
  delete notifier_;
  notifier_ = nullptr;
  SmcCloseConnection(Connection(connection_), 0, nullptr);
  connection_ = nullptr;
}
