// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

// Labels in large letters stacked in a column, as wide as the widest text needs and as tall as
// their font needs, at least the design's size: the main window's status word and clock. Their
// texts change every second, so a new text is drawn where the label stands and lays out
// nothing anew; the column is wide enough for every text that each label is told it may show.
class DisplayColumn : public QWidget {
 public:
  DisplayColumn(QWidget* parent, QSize designLabelSize, int gap);

  // The label goes in below the others; `texts` are all that it may show.
  void Add(QLabel* label, const QStringList& texts);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QLabel* label;
    QStringList texts;
  };
  int RowHeight(const Row& row) const;
  void PlaceLabels();

  QSize designLabelSize_;
  int gap_;
  std::vector<Row> rows_;
};
