// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventDispatch.h"

#include <cstdio>
#include <string>

#include "Application.h"
#include "widgets/MessageBoxes.h"

namespace {

// The error's text as a sentence, in the error box; once nobody is left to answer a box, on
// standard error. A text that a translation ended with its language's full stop keeps it.
void ShowException(const std::exception& error) {
  std::string text = error.what();
  if (!text.ends_with('.') && !text.ends_with("\u3002")) {
    text += '.';
  }
  if (Application->EndsUnattended()) {
    std::fprintf(stderr, "pacequill: %s\n", text.c_str());
    return;
  }
  ShowErrorBox(text);
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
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
