// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayBuckets.h"

namespace {

// Groups per-day totals into spans of single days or weeks, oldest first. Both builders work out
// each span's bounds and let Sum add the days stored between them, so a day without an entry adds
// zero and its bucket is still there.
DayTotals Sum(const std::map<int64_t, DayTotals>& days, int64_t first, int64_t last) {
  DayTotals sum;
  for (auto day = days.lower_bound(first); day != days.end() && day->first <= last; ++day) {
    sum.Add(day->second);
  }
  return sum;
}

}  // namespace

int Weekday(int64_t day) {
  // 1970-01-01 was a Thursday.
  const int64_t fromMonday = ((day + 3) % 7 + 7) % 7;
  return static_cast<int>(fromMonday) + 1;
}

std::vector<DayBucket> DayBuckets(const std::map<int64_t, DayTotals>& days, int64_t lastDay,
                                  int count) {
  std::vector<DayBucket> buckets;
  for (int64_t day = lastDay - count + 1; day <= lastDay; ++day) {
    buckets.push_back({day, day, Sum(days, day, day)});
  }
  return buckets;
}

std::vector<DayBucket> WeekBuckets(const std::map<int64_t, DayTotals>& days, int64_t lastDay,
                                   int count, int firstWeekday) {
  // The days since the week began, 0 to 6: a Wednesday (3) with weeks from Sunday (7) gives (3 - 7
  // + 7) % 7 = 3.
  const int64_t intoWeek = (Weekday(lastDay) - firstWeekday + 7) % 7;
  const int64_t lastWeekStart = lastDay - intoWeek;
  std::vector<DayBucket> buckets;
  for (int week = count - 1; week >= 0; --week) {
    const int64_t first = lastWeekStart - 7 * static_cast<int64_t>(week);
    const int64_t last = week == 0 ? lastDay : first + 6;
    buckets.push_back({first, last, Sum(days, first, last)});
  }
  return buckets;
}
