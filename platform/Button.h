#pragma once

#include <QPushButton>
#include <functional>

// A push button whose click operation runs its handler whether or not it is enabled, so
// that code can press a disabled button; a user's click needs it enabled, as usual.
class TButton : public QPushButton {
 public:
  TButton(const QString& caption, QWidget* parent);

  std::function<void()> OnClick;

  // Runs the handler directly: an error in it travels on to the caller.
  void Click();
};
