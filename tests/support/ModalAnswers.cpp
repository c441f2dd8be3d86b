// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <algorithm>

namespace {

// The class name and title name the window in a failure; a message box also gives its text, which
// tells which message came.
std::string Describe(QWidget* modal) {
  std::string description = modal->metaObject()->className();
  description += " \"" + modal->windowTitle().toStdString() + "\"";
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    description += ": " + box->text().toStdString();
  }
  return description;
}

// A dialog ends with the result Rejected, which lets a blocking exec() return to its caller; other
// widgets have no result and are just closed.
void CloseModal(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->done(QDialog::Rejected);
  } else {
    modal->close();
  }
}

}  // namespace

// An interval of zero fires whenever the event loop has no other events waiting. The nested loop
// of a modal exec() fires it too, so a window is found while the code that opened it is still
// blocked.
ModalAnswers::ModalAnswers() {
  poll_.setInterval(0);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  poll_.start();
}

// Only answers that Poll has not yet taken are still queued here.
ModalAnswers::~ModalAnswers() {
  for (const Answer& answer : pending_) {
    ADD_FAILURE() << "no modal window came for the answer: " << answer.description;
  }
}

// Added at the back and taken from the front by Poll, so the first answer given meets the first
// window opened.
void ModalAnswers::Then(std::string description, Action action) {
  pending_.push_back({std::move(description), std::move(action)});
}

// The target is written when the answer runs, not in this call, so it must live until then.
// Another kind of window leaves it unchanged.
void ModalAnswers::AcceptMessage(ShownMessage* shown) {
  Then("accept a message box", [shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ADD_FAILURE() << "expected a message box, found " << Describe(modal);
      CloseModal(modal);
      return;
    }
    *shown = {box->windowTitle().toStdString(), box->text().toStdString(),
              static_cast<int>(box->icon())};
    box->button(QMessageBox::Ok)->click();
  });
}

void ModalAnswers::PressKey(int key) {
  Then("press a key", [key](QWidget* modal) {
    QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal,
                    static_cast<Qt::Key>(key));
  });
}

// Subclasses of the class are accepted too. The caption must equal the button's whole text,
// including an ampersand that marks a shortcut.
void ModalAnswers::PressOn(QWidget* modal, const char* className, const QString& caption) {
  if (!modal->inherits(className)) {
    ADD_FAILURE() << "expected a " << className << ", found " << Describe(modal);
    CloseModal(modal);
    return;
  }
  for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
    if (button->text() == caption) {
      button->click();
      // The click may already have closed the window and destroyed its buttons, so the loop must
      // not go on.
      return;
    }
  }
  ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" on " << Describe(modal);
  CloseModal(modal);
}

void ModalAnswers::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    return;
  }
  // A window that was answered is not answered again, also when it shows once more as the
  // top modal window after a window that its answer opened has closed.
  std::erase_if(answered_, [](const QPointer<QWidget>& window) { return window.isNull(); });
  if (std::find(answered_.begin(), answered_.end(), modal) != answered_.end()) {
    return;
  }
  // Noted before the answer runs, because the next poll can come first and would otherwise spend a
  // second answer on the same window.
  answered_.emplace_back(modal);
  if (pending_.empty()) {
    ADD_FAILURE() << "a modal window opened with no answer waiting: " << Describe(modal);
    CloseModal(modal);
    return;
  }
  Answer answer = std::move(pending_.front());
  pending_.pop_front();
  // The answer runs from an event of its own, so that polling goes on while it waits in
  // a modal window that it opened itself.
  QTimer::singleShot(0, this, [target = QPointer<QWidget>(modal), answer = std::move(answer)] {
    if (target == nullptr) {
      ADD_FAILURE() << "the window closed before the answer: " << answer.description;
      return;
    }
    answer.action(target);
  });
}
