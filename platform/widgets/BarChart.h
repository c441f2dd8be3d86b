// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// One bar: a lower part, a part stacked on it, and a number of marks above it.
struct ChartBar {
  QString label;  // under the bar; a line break gives it two lines
  int lower = 0;  // minutes
  int upper = 0;  // minutes
  int marks = 0;
};

// A bar chart drawn with QPainter in the widget's palette and font: bars in the order given
// (right to left where the layout is), the lower part in the highlight colour, the upper one
// in a lighter or darker shade of it and hatched, so that the two differ without colour too,
// and the marks as dots in the text colour above the bar. The scale is in whole hours,
// labelled by a function that the window gives, so that its texts are the window's.
//
// It draws only: what it shows must also be given as text elsewhere for a screen reader.
class BarChart : public QWidget {
 public:
  enum class Part { Lower, Upper, Mark };

  explicit BarChart(QWidget* parent = nullptr);

  void SetBars(std::vector<ChartBar> bars);
  const std::vector<ChartBar>& Bars() const { return bars_; }
  // The text of a line of the scale, given its hours.
  void SetScaleText(std::function<QString(int hours)> text);

  // A small picture of a part, for the legend.
  static QPixmap Swatch(Part part, const QPalette& palette, int size);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Hours between two lines of the scale, so that at most a few lines are drawn.
  int ScaleStep(int mostMinutes) const;

  std::vector<ChartBar> bars_;
  std::function<QString(int)> scaleText_;
};
