// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT are how a Linux desktop's logout, `kill` and Ctrl+C end a
// program. Each becomes an ordinary event of the message loop (the handler only writes to a
// pipe that the loop watches), so the program can end as it always does: its windows
// closed, its settings saved.
class TerminationSignals : public QObject {
 public:
  TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void Receive();

  std::function<void(int signal)> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};
