// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StatusBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <algorithm>

#include "widgets/TextFit.h"

namespace {

// What Qt makes of a frame would have neither role nor name: the panel is a label whose
// name is the line it shows. The interface is made only when a screen reader asks.
class PanelAccessible : public QAccessibleWidget {
 public:
  PanelAccessible(QWidget* panel, std::function<QString()> text)
      : QAccessibleWidget(panel, QAccessible::StaticText), text_(std::move(text)) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_() : QAccessibleWidget::text(kind);
  }

 private:
  std::function<QString()> text_;
};

}  // namespace

TStatusBar::TStatusBar(int designHeight, QWidget* parent)
    : QStatusBar(parent), designHeight_(designHeight), panel_(new Panel(this)) {
  setSizeGripEnabled(true);
  if (auto* grip = findChild<QSizeGrip*>()) {
    grip->setAccessibleName(QCoreApplication::translate("StatusBar", "Resize"));
  }
  FitHeight();
  addWidget(panel_, 1);
}

void TStatusBar::MakeRoomFor(const QString& text) {
  panel_->MakeRoomFor(text);
}

// Its height changes with its font only, never with its text.
void TStatusBar::FitHeight() {
  constexpr int kAroundThePanel = 5;
  const int panel = fontMetrics().height() + 2 * panel_->frameWidth();
  setFixedHeight(std::max(designHeight_, panel + kAroundThePanel));
}

void TStatusBar::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitHeight();
  }
}

std::string TStatusBar::PanelText() const {
  return panel_->Text().toStdString();
}

void TStatusBar::SetPanelText(const std::string& text) {
  panel_->SetText(QString::fromStdString(text));
}

int TStatusBar::PanelTextWidth() const {
  return QFontMetrics(panel_->TextFont()).horizontalAdvance(panel_->Text());
}

int TStatusBar::PanelTextRoom() const {
  return panel_->TextPlace().width();
}

TStatusBar::Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  static const bool readable =
      (QAccessible::installFactory([](const QString&, QObject* object) {
         auto* panel = dynamic_cast<Panel*>(object);
         return panel == nullptr ? nullptr
                                 : static_cast<QAccessibleInterface*>(new PanelAccessible(
                                       panel, [panel] { return panel->Text(); }));
       }),
       true);
  (void)readable;
}

void TStatusBar::Panel::SetText(const QString& text) {
  if (text == text_) {
    return;
  }
  text_ = text;
  update(contentsRect());
  if (QAccessible::isActive()) {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

QSize TStatusBar::Panel::sizeHint() const {
  const int width = widest_.isEmpty()
                        ? 0
                        : fontMetrics().horizontalAdvance(widest_) +
                              fontMetrics().horizontalAdvance(u'x') + 2 * frameWidth();
  return {width, fontMetrics().height() + 2 * frameWidth()};
}

void TStatusBar::Panel::MakeRoomFor(const QString& text) {
  widest_ = text;
  updateGeometry();
}

QSize TStatusBar::Panel::minimumSizeHint() const {
  return sizeHint();
}

// Placed as a framed label places its text: half an "x" in from the frame.
QRect TStatusBar::Panel::TextPlace() const {
  QRect place = contentsRect();
  const int indent = fontMetrics().horizontalAdvance(u'x') / 2;
  if (isRightToLeft()) {
    place.setRight(place.right() - indent);
  } else {
    place.setLeft(place.left() + indent);
  }
  return place;
}

QFont TStatusBar::Panel::TextFont() const {
  return FontFittingWidth(font(), text_, TextPlace().width());
}

void TStatusBar::Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (text_.isEmpty()) {
    return;
  }
  // Laid out only when shown, and once for each new text: a line that fits takes one shaping
  // of its text, one that does not is condensed first.
  const QRect place = TextPlace();
  if (drawn_.text() != text_ || drawnInWidth_ != place.width() || drawnFont_ != font()) {
    drawnFont_ = font();
    drawnInWidth_ = place.width();
    drawnWith_ = font();
    drawn_ = QStaticText(text_);
    drawn_.setTextFormat(Qt::PlainText);
    drawn_.prepare(QTransform(), drawnWith_);
    if (drawn_.size().width() > place.width()) {
      drawnWith_ = TextFont();
      drawn_.prepare(QTransform(), drawnWith_);
    }
  }
  QPainter painter(this);
  painter.setFont(drawnWith_);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QSizeF size = drawn_.size();
  const qreal left = isRightToLeft() ? place.right() + 1 - size.width() : place.left();
  painter.drawStaticText(QPointF(left, place.top() + (place.height() - size.height()) / 2), drawn_);
}
