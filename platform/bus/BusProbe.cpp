// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/BusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct UnixSocketAddress {
  std::string name;
  bool abstract = false;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// A value of a bus address, where bytes may be written as %XX.
std::string Unescaped(const std::string& value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
        HexValue(value[i + 2]) >= 0) {
      text += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
      i += 2;
    } else {
      text += value[i];
    }
  }
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) {
      return parts;
    }
    start = end + 1;
  }
}

std::string RuntimeBusPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && runtime[0] == '/' ? std::string(runtime) + "/bus" : std::string();
}

// The socket of one "unix:" address that a client can connect to; none for other
// transports.
std::optional<UnixSocketAddress> UnixSocketOf(const std::string& address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string::npos || address.compare(0, colon, "unix") != 0) {
    return std::nullopt;
  }
  for (const std::string& pair : Split(address.substr(colon + 1), ',')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) {
      continue;
    }
    const std::string key = pair.substr(0, equals);
    const std::string value = Unescaped(pair.substr(equals + 1));
    if (key == "path") {
      return UnixSocketAddress{value, false};
    }
    if (key == "abstract") {
      return UnixSocketAddress{value, true};
    }
    if (key == "runtime" && value == "yes") {
      return UnixSocketAddress{RuntimeBusPath(), false};
    }
  }
  return std::nullopt;
}

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

class Socket {
 public:
  Socket() : descriptor_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // False when nothing listens there. A socket of a local daemon connects at once or fails
  // at once; a full queue (EAGAIN) is a daemon that does not take its connections.
  enum class Connected { Yes, Refused, Queued };
  Connected Connect(const UnixSocketAddress& where) {
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    const std::size_t room = sizeof socketAddress.sun_path - (where.abstract ? 1 : 0);
    if (descriptor_ < 0 || where.name.empty() || where.name.size() > room) {
      return Connected::Refused;
    }
    std::memcpy(socketAddress.sun_path + (where.abstract ? 1 : 0), where.name.data(),
                where.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + where.name.size() +
                                               (where.abstract ? 1 : 0));
    int result = 0;
    do {
      result = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&socketAddress), length);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
      return Connected::Yes;
    }
    return errno == EAGAIN || errno == EINPROGRESS ? Connected::Queued : Connected::Refused;
  }

  // False only when the socket takes nothing more before the deadline; a broken
  // connection shows itself to the read that follows.
  bool Send(const std::string& bytes, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t written =
          ::send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (written > 0) {
        sent += static_cast<std::size_t>(written);
      } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
        return true;
      } else if (!Wait(POLLOUT, deadline)) {
        return false;
      }
    }
    return true;
  }

  // Whether any reply (or the end of the connection) comes before the deadline.
  bool Replies(Clock::time_point deadline) {
    while (true) {
      char byte = 0;
      const ssize_t got = ::recv(descriptor_, &byte, 1, 0);
      if (got >= 0) {
        return true;  // a reply, or the daemon closed the connection: either way it answers
      }
      if (errno == EINTR) {
        continue;
      }
      if (errno != EAGAIN) {
        return true;  // a broken connection answers quickly too
      }
      if (!Wait(POLLIN, deadline)) {
        return false;
      }
    }
  }

 private:
  bool Wait(short events, Clock::time_point deadline) {
    pollfd watched{descriptor_, events, 0};
    while (true) {
      const int left = MillisecondsLeft(deadline);
      if (left == 0) {
        return false;
      }
      const int ready = ::poll(&watched, 1, left);
      if (ready > 0) {
        return true;
      }
      if (ready < 0 && errno != EINTR) {
        return false;
      }
    }
  }

  int descriptor_;
};

// The authentication's first words as every client sends them: a zero byte (with the
// credentials that the kernel passes along) and the request to be known by the user id.
std::string AuthenticationRequest() {
  const std::string uid = std::to_string(::getuid());
  static const char* kHexDigits = "0123456789abcdef";
  std::string hex;
  for (const char c : uid) {
    hex += kHexDigits[static_cast<unsigned char>(c) >> 4];
    hex += kHexDigits[static_cast<unsigned char>(c) & 0xf];
  }
  return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

}  // namespace

std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address != nullptr ? address : "";
}

BusProbe ProbeSessionBus(const std::string& address, int timeLimitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
  std::vector<std::string> candidates = Split(address, ';');
  if (address.empty()) {
    const std::string fallback = RuntimeBusPath();
    struct stat status {};
    if (fallback.empty() || ::stat(fallback.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
      return BusProbe::Answers;  // left to the bus library's own ways of finding a bus
    }
    candidates = {"unix:path=" + fallback};
  }
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) {
      continue;
    }
    const std::optional<UnixSocketAddress> where = UnixSocketOf(candidate);
    if (!where) {
      return BusProbe::Answers;  // a transport that is not probed: the library decides
    }
    Socket socket;
    switch (socket.Connect(*where)) {
      case Socket::Connected::Refused:
        continue;  // the bus library tries the next address too
      case Socket::Connected::Queued:
        return BusProbe::Silent;
      case Socket::Connected::Yes:
        break;
    }
    if (!socket.Send(AuthenticationRequest(), deadline) || !socket.Replies(deadline)) {
      return BusProbe::Silent;
    }
    return BusProbe::Answers;
  }
  return BusProbe::Absent;
}
