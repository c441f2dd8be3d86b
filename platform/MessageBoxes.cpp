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
    CentreOnScreen(this);
  }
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
