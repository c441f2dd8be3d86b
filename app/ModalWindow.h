// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

// Created for one modal showing and deleted as soon as it closes, whatever closed it; the
// unit's variable names the window while it is shown, and names the one below it again
// once it has closed.
template <class Window>
void ShowModalWindow(Window*& shown, QWidget* owner) {
  auto window = std::make_unique<Window>(owner);
  struct Naming {
    Window*& shown;
    Window* previous;
    ~Naming() { shown = previous; }
  } naming{shown, shown};
  shown = window.get();
  window->ShowModal();
}
