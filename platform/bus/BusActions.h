// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TMenuItem;

// A command that the program takes from outside, by name: the tray menu's item that gives it
// runs it, exactly as a click on that item does, and only while that item is enabled.
struct NamedAction {
  std::string name;
  TMenuItem* item = nullptr;
};

// Why an action does not run now.
struct ActionRefusal {
  bool unknown = false;  // there is no action of that name
  std::string reason;
};

// The tray menu's commands by name, for the desktop's launcher, the command line and panels.
// Nothing runs before the main window is ready or once the program is ending.
class BusActions : public QObject {
 public:
  explicit BusActions(QObject* parent);

  void Serve(std::vector<NamedAction> actions);
  // The main window is going: its items with it.
  void StopServing();

  // Why the action cannot run now; nothing when it can.
  std::optional<ActionRefusal> Refusal(const std::string& name) const;
  // Runs the action from the event loop, once the caller has had its answer: the command may
  // open a window and wait there for the user.
  void RunSoon(const std::string& name);

 private:
  const NamedAction* Find(const std::string& name) const;
  void Run(const std::string& name);

  std::vector<NamedAction> actions_;
  enum class State { Starting, Serving, Ended } state_ = State::Starting;
  // Actions given from outside that have not run or not returned yet (a window they opened
  // is still open). A flood of calls must not stack windows without end, so each waits its turn.
  std::set<std::string> running_;
};
