// SPDX-License-Identifier: GPL-3.0-or-later
// A small X session manager for the end-to-end tests: it takes clients on a local socket,
// asks them to save before a shutdown and tells them whether the session ends, as a
// desktop's session manager does at logout. It reads commands on standard input and tells
// what happened on standard output, one line each:
//
//   test-session-manager        prints "SESSION_MANAGER=<address>", then the events
//   shutdown                    asks every client whether the session may end
//   checkpoint                  asks every client to save, with no shutdown
//   die                         tells every client that the session ends
//   cancel                      cancels the shutdown, telling the clients as the option says
//   save-complete               tells every client that a round of saves is over
//   quit                        ends the manager
//
// Managers differ in what they tell of a cancelled shutdown. --cancel-says=WHAT:
//   shutdown-cancelled          ShutdownCancelled, as the protocol asks (the default)
//   save-complete               SaveComplete alone, as xfce4-session 4.18 tells a client that
//                               has already answered when another program cancels the logout
//   nothing                     not a word
//
// Events: "registered <client id>", "refused <previous id>" when a client asks for an id that
// this manager never gave (the client may then register anew), "property <name> <type>
// <value>..." for each property a client sets, "save-yourself-done <success>", "closed". A
// value or an id is shown byte for byte: a byte that is no printable ASCII, or is a space or a
// backslash, as \xNN; a CARD8 value as its number. Only a new client gets the first save that
// the protocol asks for; one that comes back with its id does not.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>

namespace {

struct Client {
  IceConn ice = nullptr;
  SmsConn sms = nullptr;
};

std::vector<Client> clients;
std::set<std::string> givenIds;
int nextClientNumber = 1;
std::string cancelSays = "shutdown-cancelled";

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Bool AcceptAnyHost(char*) {
  return True;
}

std::string Shown(const char* value, int length) {
  std::string shown;
  for (int i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    if (byte > ' ' && byte < 0x7f && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    }
  }
  return shown;
}

std::string Shown(const std::string& value) {
  return Shown(value.data(), static_cast<int>(value.size()));
}

Status RegisterClient(SmsConn sms, SmPointer, char* previousId) {
  const std::string previous = previousId != nullptr ? previousId : "";
  std::free(previousId);
  if (!previous.empty() && givenIds.count(previous) == 0) {
    Say("refused " + Shown(previous));
    return 0;
  }
  std::string id = previous;
  if (id.empty()) {
    char* generated = SmsGenerateClientID(sms);
    id = generated != nullptr ? generated : "1test" + std::to_string(nextClientNumber++);
    std::free(generated);
    givenIds.insert(id);
  }
  std::vector<char> text(id.begin(), id.end());
  text.push_back('\0');
  SmsRegisterClientReply(sms, text.data());
  Say("registered " + Shown(id));
  if (previous.empty()) {
    // A new client saves once, as the protocol asks.
    SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
  }
  return 1;
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success) {
  Say("save-yourself-done " + std::to_string(success ? 1 : 0));
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) {
    const SmProp& property = *properties[i];
    std::string line = std::string("property ") + property.name + " " + property.type;
    for (int v = 0; v < property.num_vals; ++v) {
      const SmPropValue& value = property.vals[v];
      line += " ";
      if (std::strcmp(property.type, SmCARD8) == 0 && value.length == 1) {
        line += std::to_string(*static_cast<const unsigned char*>(value.value));
      } else {
        line += Shown(static_cast<const char*>(value.value), value.length);
      }
    }
    Say(line);
    SmFreeProperty(properties[i]);
  }
  std::free(properties);
}

void CloseConnection(SmsConn sms, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  for (auto it = clients.begin(); it != clients.end(); ++it) {
    if (it->sms == sms) {
      IceConn ice = it->ice;
      clients.erase(it);
      SmsCleanUp(sms);
      IceSetShutdownNegotiation(ice, False);
      IceCloseConnection(ice);
      break;
    }
  }
  Say("closed");
}

void InteractRequest(SmsConn, SmPointer, int) {}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn, SmPointer) {}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) {
    std::free(names[i]);
  }
  std::free(names);
}
void GetProperties(SmsConn sms, SmPointer) {
  SmsReturnProperties(sms, 0, nullptr);
}

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  std::memset(callbacks, 0, sizeof *callbacks);
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  clients.back().sms = sms;
  return 1;
}

void Command(const std::string& command) {
  for (const Client& client : clients) {
    if (client.sms == nullptr) {
      continue;
    }
    if (command == "shutdown") {
      SmsSaveYourself(client.sms, SmSaveBoth, True, SmInteractStyleNone, False);
    } else if (command == "checkpoint") {
      SmsSaveYourself(client.sms, SmSaveBoth, False, SmInteractStyleNone, False);
    } else if (command == "die") {
      SmsDie(client.sms);
    } else if (command == "cancel" && cancelSays == "shutdown-cancelled") {
      SmsShutdownCancelled(client.sms);
    } else if (command == "save-complete" ||
               (command == "cancel" && cancelSays == "save-complete")) {
      SmsSaveComplete(client.sms);
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string option = "--cancel-says=";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(option, 0) == 0) {
      cancelSays = argument.substr(option.size());
    } else {
      std::fprintf(stderr, "test-session-manager: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (cancelSays != "shutdown-cancelled" && cancelSays != "save-complete" &&
      cancelSays != "nothing") {
    std::fprintf(stderr,
                 "test-session-manager: --cancel-says takes shutdown-cancelled, "
                 "save-complete or nothing\n");
    return 2;
  }
  char error[256] = {};
  if (!SmsInitialize(const_cast<char*>("pacequill-tests"), const_cast<char*>("1.0"), NewClient,
                     nullptr, AcceptAnyHost, sizeof error, error)) {
    std::fprintf(stderr, "test-session-manager: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "test-session-manager: %s\n", error);
    return 1;
  }
  std::vector<IceListenObj> local;
  for (int i = 0; i < count; ++i) {
    char* address = IceGetListenConnectionString(listeners[i]);
    if (std::strncmp(address, "local/", 6) == 0) {
      local.push_back(listeners[i]);
      IceSetHostBasedAuthProc(listeners[i], AcceptAnyHost);
    }
    std::free(address);
  }
  if (local.empty()) {
    std::fprintf(stderr, "test-session-manager: no local socket\n");
    return 1;
  }
  char* address = IceComposeNetworkIdList(static_cast<int>(local.size()), local.data());
  Say(std::string("SESSION_MANAGER=") + address);
  std::free(address);

  std::string input;
  bool running = true;
  while (running) {
    std::vector<pollfd> watched;
    watched.push_back({STDIN_FILENO, POLLIN, 0});
    for (IceListenObj listener : local) {
      watched.push_back({IceGetListenConnectionNumber(listener), POLLIN, 0});
    }
    for (const Client& client : clients) {
      watched.push_back({IceConnectionNumber(client.ice), POLLIN, 0});
    }
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      continue;
    }
    if (watched[0].revents & (POLLIN | POLLHUP)) {
      char buffer[256];
      const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
      input.append(buffer, static_cast<size_t>(std::max<ssize_t>(got, 0)));
      running = got > 0;
      size_t end = 0;
      while (running && (end = input.find('\n')) != std::string::npos) {
        const std::string command = input.substr(0, end);
        input.erase(0, end + 1);
        running = command != "quit";
        Command(command);
      }
      if (!running) {
        break;
      }
    }
    for (size_t i = 0; i < local.size(); ++i) {
      if (watched[1 + i].revents & POLLIN) {
        IceAcceptStatus status;
        IceConn ice = IceAcceptConnection(local[i], &status);
        if (ice == nullptr) {
          continue;
        }
        clients.push_back({ice, nullptr});
        while (IceConnectionStatus(ice) == IceConnectPending) {
          pollfd waiting{IceConnectionNumber(ice), POLLIN, 0};
          ::poll(&waiting, 1, 5000);
          if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            break;
          }
        }
      }
    }
    const size_t first = 1 + local.size();
    std::vector<IceConn> ready;
    for (size_t i = first; i < watched.size(); ++i) {
      if (watched[i].revents & (POLLIN | POLLHUP)) {
        ready.push_back(clients[i - first].ice);
      }
    }
    for (IceConn ice : ready) {
      if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
        for (auto it = clients.begin(); it != clients.end(); ++it) {
          if (it->ice == ice) {
            if (it->sms != nullptr) {
              SmsCleanUp(it->sms);
            }
            clients.erase(it);
            break;
          }
        }
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
        Say("closed");
      }
    }
  }
  for (const Client& client : clients) {
    if (client.sms != nullptr) {
      SmsCleanUp(client.sms);
    }
    IceSetShutdownNegotiation(client.ice, False);
    IceCloseConnection(client.ice);
  }
  IceFreeListenObjs(count, listeners);
  return 0;
}
