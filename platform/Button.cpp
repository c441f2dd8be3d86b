/*
 * Passes each Qt click through Dispatch to OnClick; without a handler nothing happens.
 */
#include "Button.h"

#include "EventDispatch.h"

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  connect(this, &QPushButton::clicked, this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::Click() {
  if (OnClick) {
    OnClick();
  }
}
