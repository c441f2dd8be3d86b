// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MenuItem.h"

#include "EventDispatch.h"

// Qt's triggered signal reaches OnClick by way of Dispatch and Click(), and an item without a
// handler, such as a separator, does nothing.
TMenuItem::TMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
  connect(this, &QAction::triggered, this, [this] { Dispatch([this] { Click(); }); });
}

TMenuItem* TMenuItem::Separator(QObject* parent) {
  auto* item = new TMenuItem(QString(), parent);
  item->setSeparator(true);
  return item;
}

void TMenuItem::Click() {
  if (OnClick) {
    OnClick();
  }
}
