// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <optional>

// The desktop session's question whether it may end. Result 1 lets it end.
struct TWMQueryEndSession {
  int Result = 0;
};

// The notice that follows the question: EndSession is non-zero when the session really
// ends, zero when it goes on after all.
struct TWMEndSession {
  int EndSession = 0;
};

// A program's main window: created and shown by the application object, which runs its
// creation handler first and its destruction handler when the message loop has ended.
//
// Every request to close it (its close box, Alt+F4, the taskbar's Close) asks the close query
// first; a close that the query lets through ends the message loop.
class TMainForm : public QMainWindow {
 public:
  using QMainWindow::QMainWindow;
  virtual void FormCreate() {}
  virtual void FormDestroy() {}
  virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
  // The process ends while the window still stands, too late for any window to show: the
  // display's connection broke and Qt ends the process at once.
  virtual void FormProcessEnds() {}

  // The standard handling of the session's question runs the close query and answers with
  // its verdict; the notice has no standard handling.
  virtual void WMQuerySessionEnd(TWMQueryEndSession& message);
  virtual void WMSessionEnd(TWMEndSession& message) { (void)message; }

  // Runs the close query as the close request does, reporting an error it raises; an error
  // keeps the window open.
  bool CloseQuery();

  // The program has ended: its timers stop and its menu items take no more commands, so that
  // nothing runs, opens or counts while a box of the last save waits for an answer.
  void StopRunning();

  // The title shown on the desktop. A window that is not shown (withdrawn to the tray, or not
  // yet shown) keeps a new title until it is shown again: nobody sees it meanwhile, and every
  // change of a withdrawn window's title would still cost two property notices from the X
  // server, waking the program twice more each second while it counts in the tray.
  void SetTitle(const QString& title);
  QString Title() const { return titleWhenShown_.value_or(windowTitle()); }
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<QString> titleWhenShown_;
};
