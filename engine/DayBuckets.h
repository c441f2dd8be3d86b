// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "PeriodLog.h"

// A span of local days and what they hold.
struct DayBucket {
  int64_t firstDay = 0;
  int64_t lastDay = 0;
  DayTotals totals;
};

// The day of the week of a local day, 1 for Monday to 7 for Sunday.
int Weekday(int64_t day);

// The last `count` days up to `lastDay`, the earliest first.
std::vector<DayBucket> DayBuckets(const std::map<int64_t, DayTotals>& days, int64_t lastDay,
                                  int count);
// The last `count` weeks up to the week of `lastDay`, the earliest first; a week begins on
// `firstWeekday` (1 Monday ... 7 Sunday). The last week ends with `lastDay`.
std::vector<DayBucket> WeekBuckets(const std::map<int64_t, DayTotals>& days, int64_t lastDay,
                                   int count, int firstWeekday);
