// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

// An item of a popup menu; like a button, its click operation runs the handler whether
// or not the item is enabled.
class TMenuItem : public QAction {
 public:
  TMenuItem(const QString& caption, QObject* parent);

  static TMenuItem* Separator(QObject* parent);

  std::function<void()> OnClick;

  void Click();
};

class TPopupMenu : public QMenu {
 public:
  explicit TPopupMenu(QWidget* parent) : QMenu(parent) {}
};
