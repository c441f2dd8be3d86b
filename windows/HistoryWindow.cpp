// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWindow.h"

#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "HistoryExport.h"
#include "HistoryRecord.h"
#include "widgets/BarChart.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

// Shows the recorded work and breaks as a sentence, a chart and a table, and exports them to a CSV
// file. What is displayed comes from Refresh: it reads rows from the record, totals them by day,
// groups the days into buckets and hands those to ShowBuckets, so that chart and table are drawn
// from the same figures. The constructor, the two span buttons, a later showing of the window and
// the timer call it, and the timer runs only while the window is shown. The record is held by
// reference and must outlive the window.
constexpr int kRefreshEveryMs = 60 * 1000;

// Day 0 is 1 January 1970, so day 31 is 1 February 1970.
QDate DateOf(int64_t day) {
  return QDate(1970, 1, 1).addDays(day);
}

// Rounds down: 119 seconds give 1 minute. Duration drops the seconds in the same way, so a bar and
// its table row agree.
int Minutes(int64_t seconds) {
  return static_cast<int>(seconds / 60);
}

}  // namespace

THistoryWindow::THistoryWindow(HistoryRecord& record, QWidget* owner)
    : QWidget(owner, Qt::Window), record_(record) {
  setWindowTitle(tr("History"));
  // Closing only hides the window. It can be shown again, and showEvent then reads the record
  // anew.
  setAttribute(Qt::WA_DeleteOnClose, false);

  TodayLabel = new TLabel(QString(), this);
  TodayLabel->setWordWrap(true);
  TodayLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  //: The switch between the chart of days and the chart of weeks; & marks the access keys.
  DaysButton = new QRadioButton(tr("Last &14 days"), this);
  WeeksButton = new QRadioButton(tr("Last 1&2 weeks"), this);
  DaysButton->setChecked(true);
  Chart = new BarChart(this);
  Chart->SetScaleText([](int hours) {
    //: A line of the chart's scale: %1 is a number of hours.
    return tr("%1 h").arg(QLocale().toString(hours));
  });
  Chart->setAccessibleDescription(tr("The table below holds the same figures."));
  Table = new QTableWidget(this);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table for the next control instead of going from cell to cell.
  Table->setTabKeyNavigation(false);
  Table->verticalHeader()->hide();
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setStretchLastSection(true);
  ProblemLabel = new TLabel(QString(), this);
  ProblemLabel->setWordWrap(true);
  ProblemLabel->hide();
  ExportButton = new TButton(tr("&Export..."), this);
  CloseButton = new TButton(tr("&Close"), this);
  for (TButton* button : {ExportButton, CloseButton}) {
    button->SetDesignSize({75, 25});
  }
  TButton::ShareWidth({ExportButton, CloseButton});

  auto* spans = new QHBoxLayout;
  spans->addWidget(DaysButton);
  spans->addWidget(WeeksButton);
  spans->addStretch();

  lowerSwatch_ = new QLabel(this);
  upperSwatch_ = new QLabel(this);
  markSwatch_ = new QLabel(this);
  auto* legend = new QHBoxLayout;
  // The swatch is named like the label beside it, as a picture has no text of its own. Its picture
  // comes later, from ShowLegend, which must therefore run after the three swatches are made.
  const auto addKey = [this, legend](QLabel* swatch, const QString& text) {
    auto* label = new TLabel(text, this);
    swatch->setAccessibleName(text);
    legend->addWidget(swatch);
    legend->addWidget(label);
    legend->addSpacing(fontMetrics().height());
  };
  addKey(lowerSwatch_, tr("Work"));
  addKey(upperSwatch_, tr("Bonus time"));
  //: The legend of the dots above the bars: each is a break taken.
  addKey(markSwatch_, tr("Breaks"));
  legend->addStretch();
  ShowLegend();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ExportButton);
  buttons->addStretch();
  buttons->addWidget(CloseButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TodayLabel);
  layout->addLayout(spans);
  layout->addWidget(Chart, 3);
  layout->addLayout(legend);
  layout->addWidget(Table, 2);
  layout->addWidget(ProblemLabel);
  layout->addLayout(buttons);

  refresh_ = new QTimer(this);
  refresh_->setInterval(kRefreshEveryMs);
  connect(refresh_, &QTimer::timeout, this, &THistoryWindow::Refresh);
  // A switch of span toggles both buttons, one on and one off. Acting only on the button that
  // became checked gives one reading per switch. The connections are made after setChecked above,
  // so that the first check does not call Refresh on a half-built window.
  connect(DaysButton, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) {
      Refresh();
    }
  });
  connect(WeeksButton, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) {
      Refresh();
    }
  });
  connect(ExportButton, &QPushButton::clicked, this, &THistoryWindow::ExportClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  // The texts are in place before the size hint is asked for. The first showEvent relies on this
  // reading and skips its own.
  Refresh();
  resize(sizeHint());
}

QString THistoryWindow::Duration(int64_t seconds) {
  const int64_t minutes = seconds / 60;
  if (minutes < 60) {
    //: A span of time under an hour: %1 is its minutes.
    return tr("%1 min").arg(QLocale().toString(minutes));
  }
  // 3,900 seconds are 65 minutes: 65 / 60 gives 1 hour and 65 % 60 gives 5, which is padded to two
  // digits with the locale's own zero so that the digits match.
  const QLocale locale;
  //: A span of time: %1 is its hours, %2 its minutes, two digits.
  return tr("%1 h %2 min")
      .arg(locale.toString(minutes / 60),
           locale.toString(minutes % 60).rightJustified(2, locale.zeroDigit().at(0)));
}

QString THistoryWindow::TodayInWords(const DayTotals& today) {
  //: %1 is the work, %2 the bonus time, each as "1 h 05 min" or "25 min"; %3 is the number of
  //: breaks, %4 their time in all.
  return tr("Today: work %1, bonus time %2, breaks %3 (%4).")
      .arg(Duration(today.work), Duration(today.bonus), QLocale().toString(today.breaks),
           Duration(today.breakSeconds));
}

void THistoryWindow::Refresh() {
  const int64_t today = HistoryRecord::Today();
  const bool weeks = WeeksButton->isChecked();
  const int firstWeekday = static_cast<int>(QLocale().firstDayOfWeek());
  // Days gone since the week began, 0 to 6. Adding 7 keeps the remainder from going negative:
  // weekday 3 with a first weekday of 7 gives (3 - 7 + 7) % 7 = 3.
  const int64_t intoWeek = (Weekday(today) - firstWeekday + 7) % 7;
  // Both spans end today and count the current day or week as one of theirs. By weeks, with 3 days
  // gone in this one, the start is today - 3 - 77, the first day of the week 11 weeks back; by
  // days it is today - 13.
  const int64_t firstDay =
      weeks ? today - intoWeek - 7 * int64_t{kWeeksShown - 1} : today - (kDaysShown - 1);
  std::vector<PeriodRow> rows;
  std::string problem;
  // A failed reading does not end the refresh: the rows that are there are still totalled and
  // shown, and the message below says what they cover.
  const bool read = record_.Rows(firstDay, today, rows, problem);
  const std::map<int64_t, DayTotals> days = TotalsByDay(rows);
  // A day without an entry in the map is shown with an empty DayTotals.
  const auto todays = days.find(today);
  TodayLabel->setText(TodayInWords(todays == days.end() ? DayTotals{} : todays->second));
  ShowBuckets(weeks ? WeekBuckets(days, today, kWeeksShown, firstWeekday)
                    : DayBuckets(days, today, kDaysShown),
              weeks);
  //: %1 is the reason, as the system gave it.
  ProblemLabel->setText(read ? QString()
                             : tr("The history cannot be read now; only this run's periods "
                                  "are shown (%1).")
                                   .arg(QString::fromStdString(problem)));
  // Set on each refresh, so a message from a failed reading goes away with the next one that
  // works.
  ProblemLabel->setVisible(!read);
}

void THistoryWindow::ShowBuckets(const std::vector<DayBucket>& buckets, bool weeks) {
  const QLocale locale;
  std::vector<ChartBar> bars;
  // This deletes the old items and also removes the headers and the selection, which is why the
  // headers are set again each time.
  Table->clear();
  Table->setColumnCount(5);
  Table->setHorizontalHeaderLabels({weeks ? tr("Week") : tr("Day"), tr("Work"), tr("Bonus time"),
                                    tr("Breaks"), tr("Break time")});
  // The table begins with the latest: today, or this week.
  Table->setRowCount(static_cast<int>(buckets.size()));
  // The rows are filled from the bottom up while the chart takes the buckets in their own order.
  // Of 14 buckets the first goes to row 13 and the last to row 0.
  int row = static_cast<int>(buckets.size()) - 1;
  for (const DayBucket& bucket : buckets) {
    const QDate first = DateOf(bucket.firstDay);
    const QDate last = DateOf(bucket.lastDay);
    ChartBar bar;
    bar.lower = Minutes(bucket.totals.work);
    bar.upper = Minutes(bucket.totals.bonus);
    bar.marks = bucket.totals.breaks;
    QString when;
    if (weeks) {
      //: A week's label under its bar: the date of its first day, in Qt's date format
      //: (d day, M month, MMM its short name).
      bar.label = locale.toString(first, tr("d MMM"));
      //: A week in the table: its first and its last day.
      when = tr("%1 to %2")
                 .arg(locale.toString(first, QLocale::ShortFormat),
                      locale.toString(last, QLocale::ShortFormat));
    } else {
      bar.label = locale.dayName(first.dayOfWeek(), QLocale::ShortFormat) + '\n' +
                  locale.toString(first.day());
      when = locale.toString(first, QLocale::LongFormat);
    }
    bars.push_back(bar);
    const QStringList cells = {when, Duration(bucket.totals.work), Duration(bucket.totals.bonus),
                               locale.toString(bucket.totals.breaks),
                               Duration(bucket.totals.breakSeconds)};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(column == 0 ? Qt::AlignLeading | Qt::AlignVCenter
                                         : Qt::AlignTrailing | Qt::AlignVCenter);
      // The table owns the item from here on; the clear() of the next refresh deletes it.
      Table->setItem(row, column, item);
    }
    --row;
  }
  Chart->SetBars(std::move(bars));
  Chart->setAccessibleName(weeks ? tr("Chart of work per week") : tr("Chart of work per day"));
}

// The swatches are pixmaps drawn with the current palette at three quarters of the text's height,
// 15 pixels for a height of 20. They do not follow a new theme or font by themselves, so
// changeEvent calls this again.
void THistoryWindow::ShowLegend() {
  const int size = fontMetrics().height() * 3 / 4;
  lowerSwatch_->setPixmap(BarChart::Swatch(BarChart::Part::Lower, palette(), size));
  upperSwatch_->setPixmap(BarChart::Swatch(BarChart::Part::Upper, palette(), size));
  markSwatch_->setPixmap(BarChart::Swatch(BarChart::Part::Mark, palette(), size));
}

void THistoryWindow::ExportClick() {
  const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Export History"), home + QStringLiteral("/pacequill-history.csv"),
      //: The file dialog's filter; keep (*.csv) as it is.
      tr("CSV files (*.csv)"));
  // The dialog was cancelled.
  if (path.isEmpty()) {
    return;
  }
  // QSaveFile writes to a temporary file and puts it in the place of the chosen one only at
  // commit(), so an export that fails halfway leaves an earlier file as it was.
  QSaveFile file(path);
  std::string problem;
  bool exported = file.open(QIODevice::WriteOnly);
  if (exported) {
    exported = ExportHistory(
        record_.Path(), HistoryRecord::kReadingWaitMs, record_.RunRows(),
        [&file](const std::string& line) {
          // A write that takes fewer bytes than the line has, or reports -1, counts as failed.
          return file.write(line.data(), static_cast<qint64>(line.size())) ==
                 static_cast<qint64>(line.size());
        },
        problem);
  }
  // Committed only once the whole export has succeeded; the commit can still fail, and is then
  // reported like any other failure.
  if (exported && !file.commit()) {
    exported = false;
  }
  if (!exported) {
    file.cancelWriting();
    // When the file could not even be opened, problem is still empty and the file's own error text
    // gives the reason.
    const QString why = problem.empty() ? file.errorString() : QString::fromStdString(problem);
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    //: %1 is the file, %2 the reason.
                    tr("The history could not be exported to %1: %2").arg(path, why),
                    QMessageBox::Ok, this);
    // The path and the reason may hold characters that look like markup; as plain text they appear
    // as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

// The flag is cleared by the first showing. Later ones read again, because the timer stood still
// while the window was hidden and the figures may be old.
void THistoryWindow::showEvent(QShowEvent* event) {
  // Made just now, it was read as it was made.
  if (!std::exchange(freshlyMade_, false)) {
    Refresh();
  }
  refresh_->start();
  QWidget::showEvent(event);
}

void THistoryWindow::hideEvent(QHideEvent* event) {
  refresh_->stop();
  QWidget::hideEvent(event);
}

// A plain QWidget, unlike a QDialog, does not close on Escape by itself.
void THistoryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THistoryWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    ShowLegend();
  }
  QWidget::changeEvent(event);
}
