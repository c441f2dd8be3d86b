// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "DayBuckets.h"

class BarChart;
class HistoryRecord;
class QLabel;
class QRadioButton;
class QTableWidget;
class QTimer;
class TButton;

// The History window: today's figures in words, a bar chart of the last 14 days or the last 12
// weeks (work, bonus time stacked on it, the breaks marked), and the same figures as a table,
// which a screen reader reads. It reads the record when it opens, when the span changes and
// once a minute while it is shown; the period that counts is in it as it stands. One window
// at most: opening it again brings it forward.
class THistoryWindow : public QWidget {
  Q_OBJECT

 public:
  THistoryWindow(HistoryRecord& record, QWidget* owner);

  // Reads the record again and shows it.
  void Refresh();
  // Asks where to save the export, and saves it there.
  void ExportClick();

  // What a span of time holds, in words: "1 h 05 min", "25 min".
  static QString Duration(int64_t seconds);
  // Today's figures as one sentence.
  static QString TodayInWords(const DayTotals& today);

  QLabel* TodayLabel;
  QRadioButton* DaysButton;
  QRadioButton* WeeksButton;
  BarChart* Chart;
  QTableWidget* Table;
  QLabel* ProblemLabel;
  TButton* ExportButton;
  TButton* CloseButton;

  static constexpr int kDaysShown = 14;
  static constexpr int kWeeksShown = 12;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowBuckets(const std::vector<DayBucket>& buckets, bool weeks);
  void ShowLegend();

  HistoryRecord& record_;
  QTimer* refresh_;
  QLabel* lowerSwatch_;
  QLabel* upperSwatch_;
  QLabel* markSwatch_;
  bool freshlyMade_ = true;
};
