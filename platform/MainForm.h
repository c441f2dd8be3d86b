#pragma once

#include <QMainWindow>

// A program's main window: created and shown by the application object, which runs its
// creation handler first and its destruction handler when the message loop has ended.
class TMainForm : public QMainWindow {
 public:
  using QMainWindow::QMainWindow;
  virtual void FormCreate() {}
  virtual void FormDestroy() {}
};
