// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include "Application.h"
#include "desktop/ScreenCentre.h"
#include "widgets/ModalAccessibility.h"
#include "widgets/ModalStacking.h"

namespace {

class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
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
    closedUnanswered_ = clickedButton() == nullptr;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closedUnanswered_ = false;
};

int RunBox(QMessageBox& box, QMessageBox::Icon icon, const QString& caption,
           const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escape) {
  DescribeModalWindowsToScreenReaders();
  box.setIcon(icon);
  // The icon's picture is named for a screen reader by what it means.
  if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
    const char* meaning =
        icon == QMessageBox::Question   ? QT_TRANSLATE_NOOP("MessageBoxes", "Question")
        : icon == QMessageBox::Critical ? QT_TRANSLATE_NOOP("MessageBoxes", "Error")
        : icon == QMessageBox::Warning  ? QT_TRANSLATE_NOOP("MessageBoxes", "Warning")
                                        : QT_TRANSLATE_NOOP("MessageBoxes", "Information");
    picture->setAccessibleName(QCoreApplication::translate("MessageBoxes", meaning));
  }
  box.setWindowTitle(caption);
  // The text may quote an argument, the record or a path: what looks like markup there is
  // shown as it is, never as a link.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(buttons);
  box.setDefaultButton(defaultButton);
  box.setEscapeButton(escape);
  box.setWindowModality(box.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  StackOverShownModalWindow(&box);
  return box.exec();
}

int RunOkBox(QMessageBox& box, QMessageBox::Icon icon, const std::string& text) {
  return RunBox(box, icon, QString::fromStdString(Application->Title()), text, QMessageBox::Ok,
                QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace

void ShowMessage(const std::string& text) {
  ScreenCentredMessageBox box(Application->MainForm());
  RunOkBox(box, QMessageBox::NoIcon, text);
}

void ShowErrorBox(const std::string& text) {
  QMessageBox box(Application->MainForm());
  RunOkBox(box, QMessageBox::Critical, text);
}

Confirmation AskConfirmation(const std::string& text) {
  ConfirmationBox box(Application->MainForm());
  RunBox(box, QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"), text,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
  if (!box.Answered()) {
    return Confirmation::NoAnswer;
  }
  return box.clickedButton() == box.button(QMessageBox::Yes) ? Confirmation::Yes : Confirmation::No;
}
