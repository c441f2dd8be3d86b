// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the user's days as the program keeps it: each counted period becomes a row
// with its kind, its seconds and how it ended; today's figures are on the bus and in the
// History window, earlier runs included.

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>

#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "HistoryDatabase.h"
#include "HistoryWindow.h"
#include "Reset.h"
#include "Unit1.h"
#include "WallClock.h"
#include "WorkMsg.h"
#include "widgets/BarChart.h"

namespace {

// Drives the program through its buttons and timers under a wall clock that the test moves by
// hand, then compares what the history database and the history window report. Run advances the
// clock and the program's timer together, so counted seconds and stored times agree; moving now_
// alone stands for time that passes uncounted. Answers to prompts are queued before the ticks or
// click that open them. Rows are read back through a separate read-only connection after Exit.
class HistoryTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    previousClock_ = SetWallClock([this] { return now_; });
  }
  void TearDown() override {
    // The clock is put back last, so the base teardown still runs on the test's time. It must be
    // put back, because the installed lambda holds this fixture's address.
    BehaviourTest::TearDown();
    SetWallClock(previousClock_);
  }

  // Ticks that take a second each on the wall clock too.
  void Run(TTimer* timer, int seconds) {
    // Enabled is tested before the clock moves, so a timer that stops early leaves now_ at the
    // second of its last tick.
    for (int i = 0; i < seconds && timer->Enabled(); ++i) {
      now_.utc += 1;
      Tick(timer);
    }
  }

  static std::vector<PeriodRow> Stored() {
    std::vector<PeriodRow> rows;
    HistoryDatabase database(HistoryDatabase::DefaultPath(), HistoryDatabase::Access::Read, 1000);
    // A database that does not open gives an empty list, which the size assertion in the test then
    // reports.
    if (database.Open() == HistoryDatabase::Opening::Ready) {
      database.EachRow([&rows](const PeriodRow& row) { rows.push_back(row); });
    }
    return rows;
  }

  // 2026-12-18 at 09:00 UTC, 10:00 where the user is.
  Instant now_{1797584400, 3600};
  std::function<Instant()> previousClock_;
};

struct Expected {
  PeriodKind kind;
  int32_t seconds;
  PeriodEnding ending;
};

TEST_F(HistoryTest, ACycleOfPeriodsIsRecordedRowForRowAndTheHeldTimeIsNotCounted) {
  Start({"1", "1", "2"});
  answers().Press<TBreakTime>("Work a little longer");
  Form1->btnWork->click();
  Run(Form1->TimerWork, 60);
  Run(Form1->TimerWorkLonger, 30);
  Form1->btnBreak->click();
  answers().Press<TWorkTime>("Longer Break");
  Run(Form1->TimerBreak, 60);
  // After "Longer Break" the further 20 seconds make a row of their own; they do not lengthen the
  // finished 60-second one.
  Run(Form1->TimerBreak, 20);
  answers().Press<TResetWarning>("Yes");
  Form1->btnReset->click();
  Form1->btnWork->click();
  Run(Form1->TimerWork, 10);
  Form1->btnPause->click();
  // The clock moves with no tick, so these 100 seconds fall inside the period's start and end but
  // not in its count of 10 + 5 = 15.
  now_.utc += 100;
  Form1->btnPause->click();
  Run(Form1->TimerWork, 5);
  const Instant exitedAt = now_;
  ASSERT_TRUE(answers().AllAnswered());
  Exit();

  const std::vector<PeriodRow> rows = Stored();
  const std::vector<Expected> expected = {
      {PeriodKind::Work, 60, PeriodEnding::Finished},  {PeriodKind::Bonus, 30, PeriodEnding::Break},
      {PeriodKind::Break, 60, PeriodEnding::Finished}, {PeriodKind::Break, 20, PeriodEnding::Reset},
      {PeriodKind::Work, 15, PeriodEnding::Exit},
  };
  ASSERT_EQ(rows.size(), expected.size());
  int64_t at = 1797584400;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, expected[i].kind) << "row " << i;
    EXPECT_EQ(rows[i].seconds, expected[i].seconds) << "row " << i;
    EXPECT_EQ(rows[i].ending, expected[i].ending) << "row " << i;
    // Rows must join without a gap: each starts where the one before ended, so the second starts
    // at 1797584400 + 60.
    EXPECT_EQ(rows[i].start, (Instant{at, 3600})) << "row " << i;
    EXPECT_EQ(DateText(rows[i].day), "2026-12-18");
    at = rows[i].end.utc;
  }
  EXPECT_EQ(rows.back().end, exitedAt) << "the held period ended with the program";
  // The last row spans 115 seconds of wall clock though it counts 15.
  EXPECT_EQ(rows.back().start.utc, exitedAt.utc - 15 - 100);
}

TEST_F(HistoryTest, TodaysFiguresHoldEarlierRunsAndThisOneAsItCounts) {
  Start({"1", "1", "3"});
  answers().Press<TBreakTime>("Take a break now");
  Form1->btnWork->click();
  Run(Form1->TimerWork, 60);
  Run(Form1->TimerBreak, 30);
  Exit();

  Start({"1", "1", "3"});
  EXPECT_EQ(Form1->CurrentStatus().todayWorkSeconds, 0) << "nothing read before it is asked";
  Form1->WantToday();
  EXPECT_EQ(Form1->CurrentStatus().todayWorkSeconds, 60);
  EXPECT_EQ(Form1->CurrentStatus().todayBreakSeconds, 30);
  Form1->btnWork->click();
  Run(Form1->TimerWork, 20);
  // 60 stored seconds from the first run plus 20 still being counted.
  EXPECT_EQ(Form1->CurrentStatus().todayWorkSeconds, 80);

  // The window: today in words, the days as bars and as a table, the latest first.
  Form1->History1->trigger();
  auto* window = Form1->findChild<THistoryWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Minutes are rounded down: 80 seconds of work read as 1 min, and the 30-second break counts as
  // one break of 0 min.
  EXPECT_EQ(window->TodayLabel->text(), "Today: work 1 min, bonus time 0 min, breaks 1 (0 min).");
  ASSERT_EQ(window->Chart->Bars().size(), size_t{THistoryWindow::kDaysShown});
  // The chart runs oldest to latest, so today is its last bar, while in the table today is row 0.
  EXPECT_EQ(window->Chart->Bars().back().lower, 1);
  EXPECT_EQ(window->Chart->Bars().back().marks, 1);
  ASSERT_EQ(window->Table->rowCount(), THistoryWindow::kDaysShown);
  EXPECT_EQ(window->Table->item(0, 0)->text(),
            QLocale().toString(QDate(2026, 12, 18), QLocale::LongFormat));
  EXPECT_EQ(window->Table->item(0, 1)->text(), "1 min");
  EXPECT_EQ(window->Table->item(0, 3)->text(), "1");
  EXPECT_EQ(window->Table->item(1, 1)->text(), "0 min");

  // Weeks; and opening it again brings the same window forward.
  window->WeeksButton->click();
  EXPECT_EQ(window->Table->rowCount(), THistoryWindow::kWeeksShown);
  EXPECT_EQ(window->Chart->Bars().back().lower, 1);
  Form1->History1->trigger();
  EXPECT_EQ(Form1->findChildren<THistoryWindow*>().size(), 1);
}

TEST_F(HistoryTest, DurationsReadAsWords) {
  EXPECT_EQ(THistoryWindow::Duration(0), "0 min");
  EXPECT_EQ(THistoryWindow::Duration(59 * 60 + 59), "59 min");
  EXPECT_EQ(THistoryWindow::Duration(3600 + 5 * 60), "1 h 05 min");
  // Hours do not roll over into days.
  EXPECT_EQ(THistoryWindow::Duration(int64_t{250} * 3600), "250 h 00 min");
}

}  // namespace
