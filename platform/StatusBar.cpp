/*
 * Shows one line of text in a sunken panel that fills a status bar of fixed height. SetPanelText
 * hands the text to the panel, which stores it and asks for a repaint, and paintEvent draws it
 * later from text_.
 */
#include "StatusBar.h"

#include <QPainter>
#include <QStyle>

TStatusBar::TStatusBar(int height, QWidget* parent) : QStatusBar(parent), panel_(new Panel(this)) {
  setSizeGripEnabled(true);
  setFixedHeight(height);
  // The stretch of 1 gives the panel the free width, as its own hint asks for none.
  addWidget(panel_, 1);
}

std::string TStatusBar::PanelText() const {
  return panel_->Text().toStdString();
}

void TStatusBar::SetPanelText(const std::string& text) {
  panel_->SetText(QString::fromStdString(text));
}

TStatusBar::Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TStatusBar::Panel::SetText(const QString& text) {
  // Setting the same text again costs no repaint.
  if (text == text_) {
    return;
  }
  text_ = text;
  update(contentsRect());
}

QSize TStatusBar::Panel::sizeHint() const {
  // The width is 0 whatever the text, so a long text cannot widen the window.
  return {0, fontMetrics().height() + 2 * frameWidth()};
}

QSize TStatusBar::Panel::minimumSizeHint() const {
  return sizeHint();
}

void TStatusBar::Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (text_.isEmpty()) {
    return;
  }
  // Placed as a framed label places its text: half an "x" in from the frame.
  QRect place = contentsRect();
  place.setLeft(place.left() + fontMetrics().horizontalAdvance(u'x') / 2);
  QPainter painter(this);
  style()->drawItemText(
      &painter, place,
      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight, palette(),
      isEnabled(), text_, QPalette::WindowText);
}
