// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BarChart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Draws stacked bars over a scale of hours, and works out the sizes that the layout asks for.
// SetBars() and SetScaleText() store what to show and request a repaint; paintEvent() then derives
// the geometry afresh from the bars, the font and the layout direction, with ScaleStep() choosing
// the distance between scale lines. The colour helpers serve both the bars and the legend's
// swatches, so that the two match.
constexpr int kMostScaleLines = 5;

// Mixes channel by channel: a share of 0 gives a, a share of 1 gives b. With a share of 0.55,
// channels of 0.2 and 1.0 become 0.2 * 0.45 + 1.0 * 0.55 = 0.64.
QColor Blend(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                          static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                          static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

QColor LowerColour(const QPalette& palette) {
  return palette.color(QPalette::Highlight);
}

QColor UpperColour(const QPalette& palette) {
  return Blend(palette.color(QPalette::Highlight), palette.color(QPalette::Base), 0.55);
}

void FillUpper(QPainter& painter, const QRectF& rect, const QPalette& palette) {
  painter.fillRect(rect, UpperColour(palette));
  // The pattern paints just its diagonal lines, so the blended fill must come first to show
  // between them.
  painter.fillRect(rect, QBrush(LowerColour(palette), Qt::BDiagPattern));
}

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  // Qt fills the widget with the Base colour before paintEvent(), which therefore draws no
  // background itself.
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  scaleText_ = [](int hours) { return QLocale().toString(hours); };
}

void BarChart::SetBars(std::vector<ChartBar> bars) {
  bars_ = std::move(bars);
  // The number of bars and their labels enter sizeHint(), so the layout has to ask again.
  updateGeometry();
  update();
}

void BarChart::SetScaleText(std::function<QString(int hours)> text) {
  // The function must be callable: sizeHint() and paintEvent() call it without a check.
  scaleText_ = std::move(text);
  update();
}

QPixmap BarChart::Swatch(Part part, const QPalette& palette, int size) {
  QPixmap swatch(size, size);
  // A new pixmap's content is undefined, and the dot of a mark leaves the corners uncovered.
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  const QRectF rect(0, 0, size, size);
  switch (part) {
    case Part::Lower:
      painter.fillRect(rect, LowerColour(palette));
      break;
    case Part::Upper:
      FillUpper(painter, rect, palette);
      break;
    case Part::Mark:
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(palette.color(QPalette::Text));
      painter.drawEllipse(rect.center(), size / 4.0, size / 4.0);
      break;
  }
  return swatch;
}

QSize BarChart::sizeHint() const {
  const QFontMetrics metrics(font());
  // Room for each bar's label, and for the scale beside them.
  int widest = metrics.horizontalAdvance(QStringLiteral("0000"));
  for (const ChartBar& bar : bars_) {
    for (const QString& part : bar.label.split('\n')) {
      widest = std::max(widest, metrics.horizontalAdvance(part));
    }
  }
  const int columns = std::max<int>(1, static_cast<int>(bars_.size()));
  // The text for 100 hours stands in for the scale's width here; paintEvent() measures the real
  // labels.
  const int scale = metrics.horizontalAdvance(scaleText_(100)) + metrics.height() * 2;
  return {std::max((widest + metrics.height() / 2) * columns + scale, metrics.height() * 30),
          metrics.height() * 14};
}

QSize BarChart::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.height() * 16, metrics.height() * 9};
}

void BarChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    updateGeometry();
    update();
  }
  QWidget::changeEvent(event);
}

// Rounds the minutes up to whole hours and takes the first step whose five intervals cover them.
// For 1560 minutes, 26 hours, a step of 5 reaches 25 and is too small, so the step is 10.
int BarChart::ScaleStep(int mostMinutes) const {
  const int hours = (mostMinutes + 59) / 60;
  for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
    if (hours <= step * kMostScaleLines) {
      return step;
    }
  }
  return std::max(1, hours / kMostScaleLines);
}

void BarChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const QFontMetrics metrics(font());
  const int line = metrics.height();

  // Starting at an hour gives an empty chart a scale too, and keeps the divisor of pixelsPerMinute
  // above zero.
  int mostMinutes = 60;
  int mostMarks = 0;
  int labelLines = 1;
  for (const ChartBar& bar : bars_) {
    mostMinutes = std::max(mostMinutes, bar.lower + bar.upper);
    mostMarks = std::max(mostMarks, bar.marks);
    labelLines = std::max<int>(labelLines, static_cast<int>(bar.label.count('\n')) + 1);
  }
  const int step = ScaleStep(mostMinutes);
  // The top of the scale is the next multiple of the step: 26 hours with a step of 10 give (26 +
  // 9) / 10 * 10 = 30, so the tallest bar stays within the lines.
  const int scaleHours = std::max(step, ((mostMinutes + 59) / 60 + step - 1) / step * step);

  int scaleWidth = 0;
  for (int hours = 0; hours <= scaleHours; hours += step) {
    scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(scaleText_(hours)));
  }
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  const int gap = line / 2;
  const int markRoom = mostMarks > 0 ? line : 0;
  // Margins: the scale's labels on the side where reading starts, half a line above for the top
  // label, a further line if there are marks, and the bars' labels below.
  const QRect plot =
      rect().adjusted(mirrored ? gap : scaleWidth + 2 * gap, gap + line / 2 + markRoom,
                      mirrored ? -(scaleWidth + 2 * gap) : -gap, -(labelLines * line + gap));
  if (plot.width() <= 0 || plot.height() <= 0) {
    return;
  }
  const double pixelsPerMinute = static_cast<double>(plot.height()) / (scaleHours * 60);

  // The scale: a line for each step, its hours beside it.
  QColor gridColour = colours.color(QPalette::Text);
  gridColour.setAlphaF(0.2f);
  for (int hours = 0; hours <= scaleHours; hours += step) {
    const double y = plot.bottom() - hours * 60 * pixelsPerMinute;
    painter.setPen(QPen(gridColour, 1));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(colours.color(QPalette::Text));
    const QRectF label = mirrored ? QRectF(plot.right() + gap, y - line / 2.0, scaleWidth, line)
                                  : QRectF(gap, y - line / 2.0, scaleWidth, line);
    // The text is aligned towards the plot, so numbers of different lengths end beside their
    // lines.
    painter.drawText(label, Qt::AlignVCenter | (mirrored ? Qt::AlignLeft : Qt::AlignRight),
                     scaleText_(hours));
  }

  if (bars_.empty()) {
    return;
  }
  const double slot = static_cast<double>(plot.width()) / static_cast<double>(bars_.size());
  const double barWidth = std::max(2.0, slot * 0.6);
  const double dot = std::clamp(line / 3.0, 3.0, barWidth / 2.0);
  for (size_t i = 0; i < bars_.size(); ++i) {
    const ChartBar& bar = bars_[i];
    // QRect::right() is the last column inside the rectangle, hence the 1 added to reach its edge.
    // Mirrored, the first bar takes the rightmost slot.
    const double slotLeft = mirrored ? plot.right() + 1 - slot * static_cast<double>(i + 1)
                                     : plot.left() + slot * static_cast<double>(i);
    const double left = slotLeft + (slot - barWidth) / 2;
    const double lowerHeight = bar.lower * pixelsPerMinute;
    const double upperHeight = bar.upper * pixelsPerMinute;
    const QRectF lower(left, plot.bottom() - lowerHeight, barWidth, lowerHeight);
    // The upper part stands on the lower one. With no upper minutes it has no height, and its top,
    // from which the marks are placed, is the lower part's top.
    const QRectF upper(left, lower.top() - upperHeight, barWidth, upperHeight);
    painter.fillRect(lower, LowerColour(colours));
    if (bar.upper > 0) {
      FillUpper(painter, upper, colours);
    }
    // The marks above the bar: a dot each while they fit, else one dot and their number.
    if (bar.marks > 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colours.color(QPalette::Text));
      const double y = upper.top() - line / 2.0;
      // The dot size is a radius: each mark takes its diameter and a gap of half a radius. A slot
      // of 60 pixels and a radius of 4 fit 60 / 10 = 6 marks; a seventh switches to the number.
      const int fitting = static_cast<int>(slot / (dot * 2.5));
      if (bar.marks <= fitting) {
        // No gap follows the last dot: three dots of radius 4 take 3 * 10 - 2 = 28 pixels, and the
        // first centre lies one radius inside that width.
        const double width = bar.marks * dot * 2.5 - dot * 0.5;
        double x = slotLeft + (slot - width) / 2 + dot;
        for (int mark = 0; mark < bar.marks; ++mark, x += dot * 2.5) {
          painter.drawEllipse(QPointF(x, y), dot, dot);
        }
      } else {
        const QString number = QLocale().toString(bar.marks);
        const double width = dot * 2.5 + metrics.horizontalAdvance(number);
        const double x = slotLeft + (slot - width) / 2;
        painter.drawEllipse(QPointF(x + dot, y), dot, dot);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(x + dot * 2.5, y - line / 2.0, width, line),
                         Qt::AlignLeft | Qt::AlignVCenter, number);
      }
    }
    painter.setPen(colours.color(QPalette::Text));
    // Each label gets the height of the longest one, and starts at the top, so that first lines
    // stay level.
    painter.drawText(QRectF(slotLeft, plot.bottom() + gap / 2.0, slot, labelLines * line),
                     Qt::AlignHCenter | Qt::AlignTop, bar.label);
  }
}
