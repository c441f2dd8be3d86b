// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {

// Carries signals into the Qt event loop: the handler writes the signal's number to a pipe, and a
// notifier on the read end has Receive drain it and run the callback. The pipe belongs to the
// process and outlives the object, so a later object uses it again.
constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write are allowed; errno is
// put back for the code it interrupted.
void WriteToPipe(int signal) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe already holds a signal that the loop has not read yet: that is enough.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Receive(); });
  struct sigaction action {};
  action.sa_handler = WriteToPipe;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) {
    ::sigaction(signal, &action, nullptr);
  }
}

TerminationSignals::~TerminationSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) {
    ::sigaction(signal, &action, nullptr);
  }
}

void TerminationSignals::Receive() {
  unsigned char number = 0;
  int last = 0;
  // The empty non-blocking pipe ends the loop; SIGTERM then SIGINT, both waiting, give one call
  // with SIGINT.
  while (::read(signalPipe[0], &number, 1) == 1) {
    last = number;
  }
  if (last != 0 && onSignal_) {
    onSignal_(last);
  }
}
