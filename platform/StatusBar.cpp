#include "StatusBar.h"

TStatusBar::TStatusBar(int height, QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
  setSizeGripEnabled(true);
  setFixedHeight(height);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Sunken);
  panel_->setTextFormat(Qt::PlainText);
  addWidget(panel_, 1);
}

std::string TStatusBar::PanelText() const {
  return panel_->text().toStdString();
}

void TStatusBar::SetPanelText(const std::string& text) {
  panel_->setText(QString::fromStdString(text));
}
