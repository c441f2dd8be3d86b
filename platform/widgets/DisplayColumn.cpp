// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DisplayColumn.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

// Room around the text, as the design leaves it around its 24-pixel letters.
constexpr int kTextPadding = 6;

}  // namespace

DisplayColumn::DisplayColumn(QWidget* parent, QSize designLabelSize, int gap)
    : QWidget(parent), designLabelSize_(designLabelSize), gap_(gap) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DisplayColumn::Add(QLabel* label, const QStringList& texts) {
  label->setParent(this);
  rows_.push_back({label, texts});
  label->installEventFilter(this);
  updateGeometry();
  PlaceLabels();
}

int DisplayColumn::RowHeight(const Row& row) const {
  return std::max(designLabelSize_.height(), row.label->fontMetrics().height() + kTextPadding);
}

QSize DisplayColumn::sizeHint() const {
  int width = designLabelSize_.width();
  int height = 0;
  for (const Row& row : rows_) {
    for (const QString& text : row.texts) {
      width = std::max(width, row.label->fontMetrics().horizontalAdvance(text) + 2 * kTextPadding);
    }
    height += (height == 0 ? 0 : gap_) + RowHeight(row);
  }
  return {width, height};
}

QSize DisplayColumn::minimumSizeHint() const {
  return sizeHint();
}

void DisplayColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceLabels();
}

// Each label gets a fixed size: a label whose size cannot change asks for no new layout when
// its text changes.
void DisplayColumn::PlaceLabels() {
  int top = 0;
  for (const Row& row : rows_) {
    const int height = RowHeight(row);
    row.label->setFixedSize(width(), height);
    row.label->move(0, top);
    top += height + gap_;
  }
}

bool DisplayColumn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    updateGeometry();
    PlaceLabels();
  }
  return QWidget::eventFilter(watched, event);
}
