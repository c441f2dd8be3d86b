// SPDX-License-Identifier: GPL-3.0-or-later
// The periods of a run as rows of the record: split at local midnight, never losing nor
// counting twice a second when the wall clock jumps, moves to another zone or changes to
// summer time.

#include <gtest/gtest.h>

#include <numeric>

#include "DayBuckets.h"
#include "PeriodLog.h"

namespace {

constexpr int64_t kDay = 86400;
// 2026-12-17, a Thursday, at 00:00 UTC.
constexpr int64_t kThursday = 20804 * kDay;

// Counts `seconds` seconds of one kind, the wall clock moving on by one each, from `from`.
Instant CountFor(PeriodLog& log, PeriodKind kind, Instant from, int seconds) {
  for (int i = 0; i < seconds; ++i) {
    from.utc += 1;
    log.Count(kind, from);
  }
  return from;
}

PeriodLog NumberedLog() {
  return PeriodLog([next = uint64_t{0}]() mutable { return ++next; });
}

int64_t SecondsIn(const std::vector<PeriodRow>& rows) {
  return std::accumulate(rows.begin(), rows.end(), int64_t{0},
                         [](int64_t sum, const PeriodRow& row) { return sum + row.seconds; });
}

TEST(PeriodLogTest, APeriodIsOneRowFromItsFirstSecondToItsEnding) {
  PeriodLog log = NumberedLog();
  const Instant start{kThursday + 9 * 3600, 3600};
  const Instant last = CountFor(log, PeriodKind::Work, start, 1500);
  log.End(PeriodEnding::Finished, last);
  const std::vector<PeriodRow> rows = log.TakeChanged();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (PeriodRow{1, PeriodKind::Work, 20804, start, last, 1500,
                                PeriodEnding::Finished, false}));
  EXPECT_EQ(InstantText(rows[0].start), "2026-12-17T10:00:00+01:00");
  EXPECT_EQ(InstantText(rows[0].end), "2026-12-17T10:25:00+01:00");
  EXPECT_EQ(DateText(rows[0].day), "2026-12-17");
  EXPECT_TRUE(log.TakeChanged().empty()) << "rows are taken once";
  EXPECT_EQ(log.RunTotals(20804), (DayTotals{1500, 0, 0, 0}));
}

TEST(PeriodLogTest, TheOpenRowIsHandedOverWhenItChangedAndClosedRowsBeforeIt) {
  PeriodLog log = NumberedLog();
  Instant now = CountFor(log, PeriodKind::Break, {kThursday + 3600, 0}, 10);
  ASSERT_EQ(log.TakeChanged().size(), 1u);
  EXPECT_TRUE(log.TakeChanged().empty()) << "an open row that did not change again";
  log.End(PeriodEnding::Work, now);
  now = CountFor(log, PeriodKind::Work, now, 5);
  const std::vector<PeriodRow> rows = log.TakeChanged();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ending, PeriodEnding::Work);
  EXPECT_EQ(rows[1].ending, PeriodEnding::Running);
  EXPECT_EQ(rows[1].seconds, 5);
  log.End(PeriodEnding::Reset, now);
  log.End(PeriodEnding::Exit, now);
  const std::vector<PeriodRow> ended = log.TakeChanged();
  ASSERT_EQ(ended.size(), 1u) << "an ending with nothing open writes nothing";
  EXPECT_EQ(ended[0].ending, PeriodEnding::Reset);
}

// Each case counts the same period while the wall clock does something; the seconds are never
// more nor fewer than were counted, and each lands on the local day it was counted on.
struct ClockCase {
  const char* name;
  Instant start;
  int before;                    // seconds counted before the clock's step
  int64_t stepUtc;               // then the clock jumps by this much
  int32_t newOffset;             // and the local offset becomes this
  int after;                     // seconds counted after it
  std::vector<int64_t> days;     // the rows' local days
  std::vector<int32_t> seconds;  // and their seconds
};

class PeriodLogClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(PeriodLogClockTest, EverySecondIsCountedOnceOnItsLocalDay) {
  const ClockCase& c = GetParam();
  PeriodLog log = NumberedLog();
  Instant now = CountFor(log, PeriodKind::Work, c.start, c.before);
  now = {now.utc + c.stepUtc, c.newOffset};
  now = CountFor(log, PeriodKind::Work, now, c.after);
  log.End(PeriodEnding::Finished, now);
  const std::vector<PeriodRow> rows = log.TakeChanged();
  ASSERT_EQ(rows.size(), c.days.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].day, c.days[i]) << "row " << i;
    EXPECT_EQ(rows[i].seconds, c.seconds[i]) << "row " << i;
    EXPECT_EQ(rows[i].continued, i > 0) << "row " << i;
    EXPECT_EQ(rows[i].ending,
              i + 1 < rows.size() ? PeriodEnding::Midnight : PeriodEnding::Finished);
  }
  EXPECT_EQ(SecondsIn(rows), c.before + c.after);
  int64_t totals = 0;
  for (const auto& [day, dayTotals] : TotalsByDay(rows)) {
    totals += dayTotals.work;
    EXPECT_EQ(dayTotals, log.RunTotals(day));
  }
  EXPECT_EQ(totals, c.before + c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, PeriodLogClockTest,
    ::testing::Values(
        // 23:50 local (+01:00) to 00:15 of the next day.
        ClockCase{"AcrossMidnight",
                  {kThursday + 22 * 3600 + 50 * 60, 3600},
                  600,
                  0,
                  3600,
                  900,
                  {20804, 20805},
                  {600, 900}},
        // Summer time begins at 02:00 (+01:00 to +02:00): an hour is skipped, the day stays.
        ClockCase{
            "SummerTimeBegins", {kThursday + 50 * 60, 3600}, 600, 0, 7200, 600, {20804}, {1200}},
        // It ends at 03:00 (+02:00 to +01:00): an hour comes again, counted once.
        ClockCase{
            "SummerTimeEnds", {kThursday + 50 * 60, 7200}, 600, 0, 3600, 600, {20804}, {1200}},
        // The user sets the clock back by two hours in the afternoon.
        ClockCase{"ClockSetBack", {kThursday + 14 * 3600, 0}, 300, -7200, 0, 300, {20804}, {600}},
        // Set back past midnight, to the evening before.
        ClockCase{"ClockSetBackIntoYesterday",
                  {kThursday + 3600, 0},
                  300,
                  -3 * 3600,
                  0,
                  300,
                  {20804, 20803},
                  {300, 300}},
        // A flight from UTC to Tokyo (+09:00) at 20:00: it is the next day there.
        ClockCase{"NewTimeZone",
                  {kThursday + 20 * 3600, 0},
                  120,
                  0,
                  9 * 3600,
                  120,
                  {20804, 20805},
                  {120, 120}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST(PeriodLogTest, ABreakAcrossMidnightIsOneBreakOfItsFirstDay) {
  PeriodLog log = NumberedLog();
  const Instant last = CountFor(log, PeriodKind::Break, {kThursday - 120, 0}, 300);
  log.End(PeriodEnding::Finished, last);
  const std::map<int64_t, DayTotals> days = TotalsByDay(log.TakeChanged());
  EXPECT_EQ(days.at(20803), (DayTotals{0, 0, 120, 1}));
  EXPECT_EQ(days.at(20804), (DayTotals{0, 0, 180, 0}));
  EXPECT_EQ(log.RunTotals(20803), days.at(20803));
  EXPECT_EQ(log.RunTotals(20804), days.at(20804));
}

TEST(PeriodLogTest, InstantsAndDatesAreWrittenAsISO8601) {
  EXPECT_EQ(InstantText({0, 0}), "1970-01-01T00:00:00+00:00");
  EXPECT_EQ(InstantText({kThursday, -(3 * 3600 + 30 * 60)}), "2026-12-16T20:30:00-03:30");
  EXPECT_EQ(InstantText({kThursday + 86399, 5 * 3600 + 45 * 60}), "2026-12-18T05:44:59+05:45");
  EXPECT_EQ(DateText(LocalDay({kThursday - 1, 0})), "2026-12-16");
  EXPECT_EQ(DateText(-1), "1969-12-31");
  EXPECT_EQ(DateText(11016), "2000-02-29");
  for (const PeriodEnding ending :
       {PeriodEnding::Running, PeriodEnding::LostDisplay, PeriodEnding::Interrupted}) {
    EXPECT_EQ(EndingNamed(EndingName(ending)), ending);
  }
  EXPECT_EQ(KindNamed("bonus"), PeriodKind::Bonus);
  EXPECT_FALSE(KindNamed("Work").has_value());
}

TEST(DayBucketsTest, DaysAndWeeksSumTheirDays) {
  // Thursday 20804 is today; a Monday 20801 and a Sunday 20800 hold work.
  const std::map<int64_t, DayTotals> days = {{20804, {600, 60, 300, 1}},
                                             {20801, {1200, 0, 0, 0}},
                                             {20800, {100, 0, 0, 0}},
                                             {20000, {999, 0, 0, 0}}};
  EXPECT_EQ(Weekday(20804), 4);
  EXPECT_EQ(Weekday(20800), 7);
  const std::vector<DayBucket> lastDays = DayBuckets(days, 20804, 14);
  ASSERT_EQ(lastDays.size(), 14u);
  EXPECT_EQ(lastDays.front().firstDay, 20791);
  EXPECT_EQ(lastDays.back().totals, (DayTotals{600, 60, 300, 1}));

  // Weeks from Monday: this week holds Monday and today; from Sunday, the Sunday too.
  const std::vector<DayBucket> fromMonday = WeekBuckets(days, 20804, 12, 1);
  ASSERT_EQ(fromMonday.size(), 12u);
  EXPECT_EQ(fromMonday.back().firstDay, 20801);
  EXPECT_EQ(fromMonday.back().lastDay, 20804);
  EXPECT_EQ(fromMonday.back().totals.work, 1800);
  EXPECT_EQ(fromMonday[10].totals.work, 100);
  EXPECT_EQ(fromMonday.front().firstDay, 20801 - 77);
  const std::vector<DayBucket> fromSunday = WeekBuckets(days, 20804, 12, 7);
  EXPECT_EQ(fromSunday.back().firstDay, 20800);
  EXPECT_EQ(fromSunday.back().totals.work, 1900);
}

}  // namespace
