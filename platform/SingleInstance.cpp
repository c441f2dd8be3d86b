/*
 * Decides with a file lock whether this is the first copy on the display, and lets a later copy
 * reach the first over a Unix socket beside the lock file. Claim handles both sides: the holder of
 * the lock goes on to Listen, and a start that finds it taken goes to AskToShow. In the holder, a
 * Qt notifier leads to Accept and Answer, which run OnShowRequested and reply. The lock alone
 * settles who is first, so a failed socket costs just the showing of the window. DisplayName asks
 * Qt for its platform, so the QGuiApplication must exist before Claim.
 */
#include "SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "EventDispatch.h"

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";

bool IsPrivateFolder(const std::string& path) {
  struct stat status {};
  // lstat does not follow a symbolic link, so a link is refused even if it leads to a private
  // folder. Mode 0700 passes; 0750 fails, as 0750 & 077 leaves 050.
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The terminating null must fit too: with Linux's 108 bytes the longest path is 107.
  if (path.size() >= sizeof address.sun_path) {
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool PeerIsThisUser(int connection) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
         peer.uid == ::getuid();
}

// Waits at most the time for the descriptor to become readable.
bool WaitReadable(int descriptor, int milliseconds) {
  pollfd waiting{descriptor, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&waiting, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  // A hangup also counts as ready; the callers then notice it by the length that read returns.
  return ready == 1;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
  // The socket is removed while the lock is still held. After the lock is released another start
  // could have bound its own socket at this path, and that one would be deleted.
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(socketPath_.c_str());
  }
  if (lock_ >= 0) {
    ::close(lock_);
  }
}

std::string SingleInstance::RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime)) {
    return runtime;
  }
  // mkdir fails when the folder is already there, so its result is not looked at; the check below
  // decides for a new and an old folder alike.
  const std::string own = "/tmp/pacequill-" + std::to_string(::getuid());
  ::mkdir(own.c_str(), S_IRWXU);
  return IsPrivateFolder(own) ? own : std::string();
}

std::string SingleInstance::DisplayName() {
  const QString platform = QGuiApplication::platformName();
  std::string name = platform.toStdString();
  if (platform == "xcb") {
    const char* display = std::getenv("DISPLAY");
    name = display != nullptr ? display : ":0";
    // ":0" and ":0.0" are one display; only the screen differs.
    const size_t colon = name.rfind(':');
    // The search starts at the last colon to spare dots in a host name: "box.lan:10.0" becomes
    // "box.lan:10", and "box.lan_10" after the replacement below.
    const size_t dot = name.find('.', colon == std::string::npos ? 0 : colon);
    if (dot != std::string::npos) {
      name.erase(dot);
    }
  } else if (platform == "wayland") {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    name = display != nullptr ? display : "wayland-0";
  }
  // A Wayland display may be given as a path; replacing its slashes keeps the result a single file
  // name.
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
    if (!plain) {
      c = '_';
    }
  }
  return name;
}

SingleInstance::Outcome SingleInstance::Claim() {
  const std::string folder = RuntimeFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "pacequill: no private runtime folder; a second copy is not noticed\n");
    return Outcome::First;
  }
  const std::string base = folder + "/pacequill-" + DisplayName();
  // A child program that inherited this descriptor would keep the lock after this program ended,
  // hence O_CLOEXEC.
  lock_ = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) {
    std::fprintf(stderr, "pacequill: %s.lock: %s; a second copy is not noticed\n", base.c_str(),
                 std::strerror(errno));
    return Outcome::First;
  }
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // Read before close, which may change errno. EWOULDBLOCK means another holder; with another
    // error the lock tells nothing, and the program runs unguarded.
    const bool taken = errno == EWOULDBLOCK;
    ::close(lock_);
    lock_ = -1;
    if (!taken) {
      return Outcome::First;
    }
    return AskToShow(base + ".socket") ? Outcome::OtherShown : Outcome::OtherUnreached;
  }
  // The lock is kept even if this fails, so a later start still finds it taken and ends up with
  // OtherUnreached.
  if (!Listen(base + ".socket")) {
    std::fprintf(stderr, "pacequill: %s.socket: %s; a second start cannot show this window\n",
                 base.c_str(), std::strerror(errno));
  }
  return Outcome::First;
}

bool SingleInstance::Listen(const std::string& socketPath) {
  sockaddr_un address{};
  if (!MakeAddress(socketPath, address)) {
    // Claim prints errno, and no system call has set it on this path.
    errno = ENAMETOOLONG;
    return false;
  }
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listener < 0) {
    return false;
  }
  // Holding the lock, any socket left there belongs to a program that has ended.
  ::unlink(socketPath.c_str());
  if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 4) != 0) {
    const int error = errno;
    ::close(listener);
    errno = error;
    return false;
  }
  // Stored after bind and listen have succeeded, so the destructor unlinks just a socket that this
  // object bound.
  listener_ = listener;
  socketPath_ = socketPath;
  listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, [this] { Accept(); });
  return true;
}

void SingleInstance::Accept() {
  while (true) {
    // One notification can stand for several waiting connections. The listener does not block, so
    // the loop ends when accept4 finds no more.
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) {
      return;
    }
    if (PeerIsThisUser(connection)) {
      Answer(connection);
    }
    ::close(connection);
  }
}

void SingleInstance::Answer(int connection) {
  // The asking program writes its request as soon as it has connected.
  char request[sizeof kShowRequest] = {};
  // "show\n" is 5 bytes and the zeroed buffer has 6, so strcmp finds a terminating null. The event
  // loop stands still for up to a second here.
  if (!WaitReadable(connection, 1000) ||
      ::read(connection, request, sizeof request - 1) != sizeof kShowRequest - 1 ||
      std::strcmp(request, kShowRequest) != 0) {
    return;
  }
  if (OnShowRequested) {
    Dispatch(OnShowRequested);
  }
  // If the asking program has gone, a plain send would raise SIGPIPE and end this one;
  // MSG_NOSIGNAL prevents that.
  [[maybe_unused]] const ssize_t written =
      ::send(connection, kShownAnswer, sizeof kShownAnswer - 1, MSG_NOSIGNAL);
}

bool SingleInstance::AskToShow(const std::string& socketPath) {
  sockaddr_un address{};
  if (!MakeAddress(socketPath, address)) {
    return false;
  }
  // The running program may be starting just now: it listens right after taking the lock.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
      return false;
    }
    // Just a failed connect is retried, on a new socket: 50 pauses of 100 ms, about 5 seconds in
    // all. Once connected, a single exchange decides.
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(connection);
      ::usleep(100'000);
      continue;
    }
    char answer[sizeof kShownAnswer] = {};
    const bool shown = ::send(connection, kShowRequest, sizeof kShowRequest - 1, MSG_NOSIGNAL) ==
                           sizeof kShowRequest - 1 &&
                       WaitReadable(connection, 5000) &&
                       ::read(connection, answer, sizeof answer - 1) == sizeof kShownAnswer - 1 &&
                       std::strcmp(answer, kShownAnswer) == 0;
    ::close(connection);
    return shown;
  }
  return false;
}
