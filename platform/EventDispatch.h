// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>

// Runs a handler for an event that the message loop delivered. An error that escapes the
// handler ends it at the failing step and is shown in the error box; the loop then takes
// the next event. No exception ever crosses back into Qt.
void Dispatch(const std::function<void()>& handler);

// For a handler that Qt calls back synchronously from inside one of our own calls (a
// signal emitted by setText, say): the error is kept and rethrown once Qt has returned,
// so that it travels on to the handler that made the call, as a nested call would.
class NestedCall {
 public:
  void Run(const std::function<void()>& handler);
  void RethrowPending();

 private:
  std::exception_ptr pending_;
};
