/*
 * Keeps a connection to the X session manager and turns its messages into calls on the global
 * Application object. HideAddressFromQt takes the address out of the environment before Qt starts;
 * the constructor puts it back, installs error handlers, opens the connection, describes the
 * program and sets a notifier on the connection's descriptor. From then on Qt's event loop drives
 * ProcessMessages, and the library calls SaveYourself, Die or ShutdownCancelled from inside it.
 * Disconnect runs from the destructor or after a lost connection and leaves connection_ null,
 * which stands for having no manager.
 */
#include "SessionManagerClient.h"

#include <pwd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Application.h"

// The X headers define macros (Bool, Status, True) that Qt's headers would trip over.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace {

constexpr const char* kAddressVariable = "SESSION_MANAGER";

// The libraries' own handlers end the process on a broken connection; losing the session
// manager must never end the program.
void IgnoreIceIoError(IceConn) {}

void ReportIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {
  std::fprintf(stderr, "pacequill: the session manager's connection reported an error\n");
}

void ReportSmcError(SmcConn, Bool, int, unsigned long, int, int, SmPointer) {
  std::fprintf(stderr, "pacequill: the session manager reported an error\n");
}

SmcConn Connection(void* connection) {
  return static_cast<SmcConn>(connection);
}

// The manager waits for SmcSaveYourselfDone after each such request, so it is sent for a
// checkpoint as well as for a shutdown.
void SaveYourself(SmcConn connection, SmPointer, int /*saveType*/, Bool shutdown,
                  int /*interactStyle*/, Bool /*fast*/) {
  // A save that is no shutdown (a checkpoint) asks nothing of the program.
  if (shutdown) {
    Application->QueryEndSession();
  }
  // The answer is always yes: the program never holds up the end of a session.
  SmcSaveYourselfDone(connection, True);
}

// Follows a shutdown's SaveYourself when the session really ends; ShutdownCancelled makes the same
// call with false when it does not.
void Die(SmcConn, SmPointer) {
  Application->EndSession(true);
}

// Nothing is left to do after a save, but the mask given to SmcOpenConnection names this callback,
// so there must be one to call.
void SaveComplete(SmcConn, SmPointer) {}

void ShutdownCancelled(SmcConn, SmPointer) {
  Application->EndSession(false);
}

std::string UserName() {
  // A user id without an entry in the user database gives null; the number itself, such as "1000",
  // then serves as the name.
  if (const passwd* user = ::getpwuid(::getuid())) {
    return user->pw_name;
  }
  return std::to_string(::getuid());
}

// Sets one property of the client: a list of texts, or one byte.
class PropertySetter {
 public:
  void Texts(const char* name, const std::vector<std::string>& texts) {
    Property& property = Add(name, SmLISTofARRAY8);
    for (const std::string& text : texts) {
      property.values.push_back({static_cast<int>(text.size()), const_cast<char*>(text.data())});
    }
  }
  void Byte(const char* name, unsigned char value) {
    Property& property = Add(name, SmCARD8);
    property.byte = value;
    property.values.push_back({1, &property.byte});
  }
  void SendTo(SmcConn connection) {
    std::vector<SmProp> props;
    std::vector<SmProp*> pointers;
    props.reserve(properties_.size());
    for (Property& property : properties_) {
      props.push_back({const_cast<char*>(property.name), const_cast<char*>(property.type),
                       static_cast<int>(property.values.size()), property.values.data()});
    }
    // SmcSetProperties wants an array of pointers. They are taken once props is complete, so no
    // later growth can move the elements they point to.
    for (SmProp& prop : props) {
      pointers.push_back(&prop);
    }
    SmcSetProperties(connection, static_cast<int>(pointers.size()), pointers.data());
  }

 private:
  struct Property {
    const char* name;
    const char* type;
    std::vector<SmPropValue> values;
    unsigned char byte = 0;
  };
  Property& Add(const char* name, const char* type) {
    properties_.push_back({name, type, {}});
    return properties_.back();
  }
  std::vector<Property> properties_;
};

}  // namespace

std::string SessionManagerClient::HideAddressFromQt() {
  const char* address = std::getenv(kAddressVariable);
  // Copied before the variable is removed, as getenv's pointer need not outlive that. An unset
  // variable and an empty one both give an empty text, which the constructor takes as no manager.
  std::string kept = address != nullptr ? address : "";
  ::unsetenv(kAddressVariable);
  return kept;
}

SessionManagerClient::SessionManagerClient(const std::string& address, const std::string& program,
                                           QObject* parent)
    : QObject(parent) {
  if (address.empty()) {
    return;
  }
  ::setenv(kAddressVariable, address.c_str(), 1);
  // These handlers hold for the whole process and are set before the connection is opened, so that
  // they also cover errors during the opening.
  IceSetIOErrorHandler(IgnoreIceIoError);
  IceSetErrorHandler(ReportIceError);
  SmcSetErrorHandler(ReportSmcError);

  // The client data stays null: the callbacks reach the program through the global Application
  // instead.
  SmcCallbacks callbacks{};
  callbacks.save_yourself.callback = SaveYourself;
  callbacks.die.callback = Die;
  callbacks.save_complete.callback = SaveComplete;
  callbacks.shutdown_cancelled.callback = ShutdownCancelled;

  // SmcOpenConnection takes a writable char*, so it gets a copy; the range leaves out the
  // terminating null, which is added by hand.
  std::vector<char> addressText(address.begin(), address.end());
  addressText.push_back('\0');
  char* clientId = nullptr;
  char error[256] = {};
  // The null previous id registers the program as a new client on each run.
  SmcConn connection = SmcOpenConnection(addressText.data(), nullptr, SmProtoMajor, SmProtoMinor,
                                         SmcSaveYourselfProcMask | SmcDieProcMask |
                                             SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask,
                                         &callbacks, nullptr, &clientId, sizeof error, error);
  // The library allocates the id and leaves it to the caller to free. It is not needed later, and
  // after a failure it is still null, which free accepts.
  std::free(clientId);
  if (connection == nullptr) {
    std::fprintf(stderr, "pacequill: no session manager at %s: %s\n", address.c_str(), error);
    return;
  }
  // Set before SetProperties, which sends through connection_.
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
  PropertySetter properties;
  // The numbers and the total come back from the settings at the next start, so the
  // program is started again with no arguments.
  properties.Texts(SmProgram, {program});
  properties.Texts(SmRestartCommand, {program});
  properties.Texts(SmCloneCommand, {program});
  properties.Texts(SmUserID, {UserName()});
  properties.Texts(SmProcessID, {std::to_string(::getpid())});
  properties.Byte(SmRestartStyleHint, SmRestartIfRunning);
  properties.SendTo(Connection(connection_));
}

void SessionManagerClient::ProcessMessages() {
  if (connection_ == nullptr) {
    return;
  }
  IceConn ice = SmcGetIceConnection(Connection(connection_));
  // An I/O error is returned here because IgnoreIceIoError returns instead of ending the process.
  if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
    std::fprintf(stderr, "pacequill: lost the connection to the session manager\n");
    Disconnect();
  }
}

void SessionManagerClient::Disconnect() {
  if (connection_ == nullptr) {
    return;
  }
  // The notifier goes first, since closing the connection closes the descriptor that it watches.
  // With connection_ null afterwards, the destructor's call does nothing if the connection was
  // lost earlier.
  delete notifier_;
  notifier_ = nullptr;
  SmcCloseConnection(Connection(connection_), 0, nullptr);
  connection_ = nullptr;
}
