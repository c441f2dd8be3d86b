// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ModalAccessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QMessageBox>

namespace {

class ModalWindowAccessible : public QAccessibleWidget {
 public:
  explicit ModalWindowAccessible(QDialog* window)
      : QAccessibleWidget(window, qobject_cast<QMessageBox*>(window) != nullptr
                                      ? QAccessible::AlertMessage
                                      : QAccessible::Dialog) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Both tests are needed: a hidden dialog keeps its modality but blocks nothing.
    state.modal = widget()->isModal() && widget()->isVisible();
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    const auto* box = qobject_cast<const QMessageBox*>(widget());
    // A description set on the box itself wins; the box's text stands in only while that is empty.
    if (box != nullptr && (kind == QAccessible::Value || kind == QAccessible::Description) &&
        widget()->accessibleDescription().isEmpty()) {
      return box->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* ModalWindowInterface(const QString&, QObject* object) {
  auto* window = qobject_cast<QDialog*>(object);
  // Null leaves the object to Qt's other factories, so ordinary widgets and dialogs embedded in a
  // window keep their usual interface.
  if (window == nullptr || !window->isWindow()) {
    return nullptr;
  }
  return new ModalWindowAccessible(window);
}

}  // namespace

void DescribeModalWindowsToScreenReaders() {
  // A static's initialiser runs once, so the call made for each message box installs the factory
  // only the first time.
  static const bool installed = (QAccessible::installFactory(ModalWindowInterface), true);
  (void)installed;
}
