// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// What a message box showed.
struct ShownMessage {
  std::string caption;
  std::string text;
  int icon = 0;  // QMessageBox::Icon
};

// Answers the modal windows that the code under test opens, in order. Each answer waits
// until a modal window is open and then acts on it, usually by pressing one of its buttons.
// A modal window that opens with no answer waiting fails the test and is closed, so that a
// forgotten answer never hangs the suite.
class ModalAnswers : public QObject {
 public:
  using Action = std::function<void(QWidget* modal)>;

  ModalAnswers();
  ~ModalAnswers() override;

  void Then(std::string description, Action action);

  // Presses the button with this caption on the next modal window, which must be of the
  // given class.
  template <class Window>
  void Press(const QString& caption) {
    Then("press \"" + caption.toStdString() + "\" on " + Window::staticMetaObject.className(),
         [caption](QWidget* modal) {
           PressOn(modal, Window::staticMetaObject.className(), caption);
         });
  }

  // Notes what the next message box shows, then presses its OK.
  void AcceptMessage(ShownMessage* shown);

  // Presses a key on the next modal window.
  void PressKey(int key);

  bool AllAnswered() const { return pending_.empty(); }
  // For a test that answers modal windows itself.
  void StandAside() { poll_.stop(); }

  static void PressOn(QWidget* modal, const char* className, const QString& caption);

 private:
  void Poll();

  struct Answer {
    std::string description;
    Action action;
  };
  std::deque<Answer> pending_;
  QTimer poll_;
  std::vector<QPointer<QWidget>> answered_;
};
