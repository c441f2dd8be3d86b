// A small X session manager for the end-to-end tests: it takes clients on a local socket,
// asks them to save before a shutdown and tells them whether the session ends, as a
// desktop's session manager does at logout. It reads commands on standard input and tells
// what happened on standard output, one line each:
//
//   test-session-manager        prints "SESSION_MANAGER=<address>", then the events
//   shutdown                    asks every client whether the session may end
//   checkpoint                  asks every client to save, with no shutdown
//   die                         tells every client that the session ends
//   cancel                      tells every client that the shutdown is cancelled
//   quit                        ends the manager
//
// Events: "registered", "properties <name>...", "save-yourself-done <success>", "closed".
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
int nextClientNumber = 1;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Bool AcceptAnyHost(char*) {
  return True;
}

Status RegisterClient(SmsConn sms, SmPointer, char* previousId) {
  std::string id = previousId != nullptr ? previousId : "";
  if (id.empty()) {
    char* generated = SmsGenerateClientID(sms);
    id = generated != nullptr ? generated : "1test" + std::to_string(nextClientNumber++);
    std::free(generated);
  }
  std::free(previousId);
  std::vector<char> text(id.begin(), id.end());
  text.push_back('\0');
  SmsRegisterClientReply(sms, text.data());
  Say("registered");
  // A new client saves once, as the protocol asks.
  SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
  return 1;
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success) {
  Say("save-yourself-done " + std::to_string(success ? 1 : 0));
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  std::string line = "properties";
  for (int i = 0; i < count; ++i) {
    line += " ";
    line += properties[i]->name;
    SmFreeProperty(properties[i]);
  }
  std::free(properties);
  Say(line);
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
    } else if (command == "cancel") {
      SmsShutdownCancelled(client.sms);
    }
  }
}

}  // namespace

int main() {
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
  while (true) {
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
      if (got <= 0) {
        return 0;
      }
      input.append(buffer, static_cast<size_t>(got));
      size_t end = 0;
      while ((end = input.find('\n')) != std::string::npos) {
        const std::string command = input.substr(0, end);
        input.erase(0, end + 1);
        if (command == "quit") {
          return 0;
        }
        Command(command);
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
}
