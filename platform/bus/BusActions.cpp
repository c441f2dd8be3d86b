// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/BusActions.h"

#include <QCoreApplication>
#include <QTimer>

#include "Application.h"
#include "EventDispatch.h"
#include "widgets/MenuItem.h"

BusActions::BusActions(QObject* parent) : QObject(parent) {}

void BusActions::Serve(std::vector<NamedAction> actions) {
  actions_ = std::move(actions);
  state_ = State::Serving;
}

void BusActions::StopServing() {
  actions_.clear();
  state_ = State::Ended;
}

namespace {

// A reason in the user's language; the argument, where there is one, is put in as it is.
std::string Text(const char* text, const std::string& argument = {}) {
  QString translated = QCoreApplication::translate("BusActions", text);
  if (translated.contains(QLatin1String("%1"))) {
    translated = translated.arg(QString::fromStdString(argument));
  }
  return translated.toStdString();
}

}  // namespace

const NamedAction* BusActions::Find(const std::string& name) const {
  for (const NamedAction& action : actions_) {
    if (action.name == name) {
      return &action;
    }
  }
  return nullptr;
}

std::optional<ActionRefusal> BusActions::Refusal(const std::string& name) const {
  if (state_ == State::Starting) {
    return ActionRefusal{false,
                         Text(QT_TRANSLATE_NOOP("BusActions", "Pacequill is still starting"))};
  }
  if (state_ == State::Ended || Application->Terminated()) {
    return ActionRefusal{false, Text(QT_TRANSLATE_NOOP("BusActions", "Pacequill is ending"))};
  }
  const NamedAction* action = Find(name);
  if (action == nullptr) {
    std::string names;
    for (const NamedAction& known : actions_) {
      names += (names.empty() ? "" : ", ") + known.name;
    }
    return ActionRefusal{
        true, Text(QT_TRANSLATE_NOOP("BusActions", "No such action; the actions are: %1"), names)};
  }
  // The item's caption names the command, as the tray menu shows it.
  const std::string caption = action->item->text().toStdString();
  if (!action->item->isEnabled()) {
    return ActionRefusal{false,
                         Text(QT_TRANSLATE_NOOP("BusActions", "%1 is not available now"), caption)};
  }
  if (running_.count(name) != 0) {
    return ActionRefusal{
        false,
        Text(QT_TRANSLATE_NOOP("BusActions", "%1 is still open from an earlier request"), caption)};
  }
  return std::nullopt;
}

void BusActions::RunSoon(const std::string& name) {
  // Taken from now on: a second call that comes before this one runs is refused, as a call
  // is while the window that this one opens stays open.
  running_.insert(name);
  QTimer::singleShot(0, this, [this, name] { Run(name); });
}

void BusActions::Run(const std::string& name) {
  // What was available when the call was answered may have changed since.
  running_.erase(name);
  if (Refusal(name)) {
    return;
  }
  TMenuItem* item = Find(name)->item;
  running_.insert(name);
  Dispatch([item] { item->Click(); });
  running_.erase(name);
}
