// SPDX-License-Identifier: GPL-3.0-or-later
// What the History window's chart costs drawn with QPainter (the program's BarChart) and with
// Qt Charts: the same 14 stacked bars with their marks, made and painted. Built twice,
// as chart-choice-painter and chart-choice-charts, so that each binary links only its own
// way; each run prints one line: the resident memory at the start of main (what linking the
// library costs every start), the time to make and paint the chart, the memory after it, and
// the shared libraries mapped. It prints figures; nothing here passes or fails.
//   chart-choice-painter | chart-choice-charts   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ResidentMemory.h"

#ifdef CHART_WITH_QT_CHARTS
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#else
#include "widgets/BarChart.h"
#endif

namespace {

size_t SharedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const size_t at = line.find(".so");
    const size_t slash = line.find('/');
    if (at != std::string::npos && slash != std::string::npos) {
      libraries.insert(line.substr(slash));
    }
  }
  return libraries.size();
}

struct Day {
  int work;
  int bonus;
  int breaks;
};

std::vector<Day> Fortnight() {
  std::vector<Day> days;
  for (int i = 0; i < 14; ++i) {
    const bool weekend = i % 7 >= 5;
    days.push_back({weekend ? 40 : 200 + 10 * i, weekend ? 0 : 15, weekend ? 1 : 6 + i % 3});
  }
  return days;
}

QWidget* MakeChart(const std::vector<Day>& days) {
#ifdef CHART_WITH_QT_CHARTS
  auto* work = new QBarSet(QStringLiteral("Work"));
  auto* bonus = new QBarSet(QStringLiteral("Bonus time"));
  auto* marks = new QScatterSeries;
  marks->setName(QStringLiteral("Breaks"));
  QStringList labels;
  for (size_t i = 0; i < days.size(); ++i) {
    *work << days[i].work;
    *bonus << days[i].bonus;
    marks->append(static_cast<qreal>(i), days[i].work + days[i].bonus + 20);
    labels << QString::number(static_cast<int>(i) + 1);
  }
  auto* bars = new QStackedBarSeries;
  bars->append(work);
  bars->append(bonus);
  auto* chart = new QChart;
  chart->addSeries(bars);
  chart->addSeries(marks);
  auto* days_axis = new QBarCategoryAxis;
  days_axis->append(labels);
  auto* minutes_axis = new QValueAxis;
  chart->addAxis(days_axis, Qt::AlignBottom);
  chart->addAxis(minutes_axis, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(days_axis);
    series->attachAxis(minutes_axis);
  }
  auto* view = new QChartView(chart);
  view->resize(480, 220);
  return view;
#else
  std::vector<ChartBar> bars;
  for (size_t i = 0; i < days.size(); ++i) {
    ChartBar bar;
    bar.lower = days[i].work;
    bar.upper = days[i].bonus;
    bar.marks = days[i].breaks;
    bar.label = QString::number(static_cast<int>(i) + 1);
    bars.push_back(bar);
  }
  auto* chart = new BarChart;
  chart->SetBars(std::move(bars));
  chart->resize(480, 220);
  return chart;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const long atStart = ResidentKiB();
  QApplication application(argc, argv);
  // A window of the same size first, so that what follows is the chart's own cost, not the
  // first window's.
  QWidget first;
  first.resize(480, 220);
  first.show();
  if (!QTest::qWaitForWindowExposed(&first)) {
    std::fprintf(stderr, "chart-choice: no window was shown\n");
    return 1;
  }
  first.grab();
  const long before = ResidentKiB();

  QElapsedTimer timer;
  timer.start();
  QWidget* chart = MakeChart(Fortnight());
  // Painted into a picture of its own: what showing it costs, without waiting on the display.
  chart->grab();
  const double paintedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  const long after = ResidentKiB();
  std::printf(
      "%s: resident at start %.1f MB, chart made and painted %.1f ms, +%.1f MB, %zu "
      "shared libraries\n",
#ifdef CHART_WITH_QT_CHARTS
      "Qt Charts",
#else
      "QPainter",
#endif
      atStart / 1024.0, paintedMs, (after - before) / 1024.0, SharedLibraries());
  delete chart;
  return 0;
}
