// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "EventDispatch.h"
#include "widgets/ReadableColours.h"

namespace {

// What Qt makes of a label is static text: this one is a link, named by its text, that a
// screen reader's user can follow. The interface is made only when a screen reader asks.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Link()->text() : QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      Link()->Follow();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  TLinkLabel* Link() const { return static_cast<TLinkLabel*>(widget()); }
};

}  // namespace

TLinkLabel::TLinkLabel(const QString& caption, QWidget* parent) : TLabel(caption, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  KeepTextReadable(this, QPalette::All, QPalette::WindowText, QPalette::Link, QPalette::Window);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  static const bool readable =
      (QAccessible::installFactory([](const QString&, QObject* object) {
         auto* link = dynamic_cast<TLinkLabel*>(object);
         return link == nullptr ? nullptr
                                : static_cast<QAccessibleInterface*>(new LinkAccessible(link));
       }),
       true);
  (void)readable;
  // Setting the caption, while this was still being built as a plain label, had Qt make and
  // keep a plain label's interface for it: it goes, so that the next question finds the link.
  if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(this);
      plain != nullptr && plain->role() != QAccessible::Link) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
  }
}

void TLinkLabel::Follow() {
  if (OnClick) {
    const std::function<void()> handler = OnClick;
    Dispatch(handler);
  }
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a press and a release of the left button, both over the label.
void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (clicked) {
    Follow();
  }
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    // A held Enter follows the link once.
    if (!event->isAutoRepeat()) {
      Follow();
    }
    return;
  }
  TLabel::keyPressEvent(event);
}

// The keyboard's place is drawn around the text, as the style draws it on other controls.
void TLinkLabel::paintEvent(QPaintEvent* event) {
  TLabel::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
