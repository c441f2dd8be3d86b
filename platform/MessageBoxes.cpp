/*
 * Shows the program's modal boxes, each built on the stack and run in its own event loop until it
 * is dismissed. A box blocks only the main window when there is one, else the whole application.
 * The confirmation tells three outcomes apart, since closing the box is neither yes nor no.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

#include "Application.h"
#include "ScreenCentre.h"

namespace {

class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // The base class settles the box's size while showing it, so centring comes after.
    CentreOnScreen(this);
  }
};

// Qt takes a close of a box for its Escape button; here a close is no answer at all.
class ConfirmationBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool Answered() const { return clickedButton() != nullptr && !closedUnanswered_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // This must be read before the base class runs, which records the Escape button as clicked. A
    // button clicked earlier keeps its answer.
    closedUnanswered_ = clickedButton() == nullptr;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closedUnanswered_ = false;
};

int RunBox(QMessageBox& box, QMessageBox::Icon icon, const std::string& text) {
  box.setIcon(icon);
  box.setWindowTitle(QString::fromStdString(Application->Title()));
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setWindowModality(box.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  return box.exec();
}

}  // namespace

void ShowMessage(const std::string& text) {
  ScreenCentredMessageBox box(Application->MainForm());
  RunBox(box, QMessageBox::NoIcon, text);
}

void ShowErrorBox(const std::string& text) {
  QMessageBox box(Application->MainForm());
  RunBox(box, QMessageBox::Critical, text);
}

Confirmation AskConfirmation(const std::string& text) {
  ConfirmationBox box(Application->MainForm());
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QStringLiteral("Confirm"));
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  // The Escape key clicks No and so counts as an answer, unlike closing the box by its frame.
  box.setEscapeButton(QMessageBox::No);
  box.setWindowModality(box.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
  if (!box.Answered()) {
    return Confirmation::NoAnswer;
  }
  return box.clickedButton() == box.button(QMessageBox::Yes) ? Confirmation::Yes : Confirmation::No;
}
