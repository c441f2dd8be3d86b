// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventDispatch.h"

#include "Application.h"

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
}

void NestedCall::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (!pending_) {
      pending_ = std::current_exception();
    }
  }
}

void NestedCall::RethrowPending() {
  if (pending_) {
    std::exception_ptr error = pending_;
    pending_ = nullptr;
    std::rethrow_exception(error);
  }
}
