// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodLog.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// Splits counted seconds into rows by period and local day, and turns days, instants, kinds and
// endings into text. Count opens a row or extends the open one, closing it first when the kind or
// the day changes; End closes it from outside. Closed rows wait in closed_ until TakeChanged hands
// them over together with a changed open row, while runTotals_ is kept up second by second apart
// from the rows. The name tables are indexed by enum value, so they must keep the enums' order.
constexpr std::array<const char*, 3> kKindNames = {"work", "break", "bonus"};
constexpr std::array<const char*, 13> kEndingNames = {
    "running", "finished",    "work",   "break",        "working-longer", "longer-break", "reset",
    "exit",    "session-end", "signal", "lost-display", "midnight",       "interrupted"};

constexpr int64_t kSecondsADay = 86400;

// Floor division: days before 1970 count down from -1.
int64_t DaysOf(int64_t seconds) {
  // Plain division would round towards zero: second -1 gives -(86400 / 86400) = -1, and -86401
  // gives -(172800 / 86400) = -2.
  return seconds >= 0 ? seconds / kSecondsADay : -((-seconds + kSecondsADay - 1) / kSecondsADay);
}

// The civil date of a count of days since 1970-01-01 (Howard Hinnant's algorithm).
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& dayOfMonth) {
  // Counts from 1 March of year 0, so that a leap day falls at the end of its shifted year. Day 0
  // becomes 719468: era 4, day 135080 of it, year 369, day 306, shifted month 10, which comes out
  // as 1 January 1970.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  // January and February close the March-based year, so they belong to the next civil one.
  year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

const char* KindName(PeriodKind kind) {
  return kKindNames[static_cast<size_t>(kind)];
}

const char* EndingName(PeriodEnding ending) {
  return kEndingNames[static_cast<size_t>(ending)];
}

std::optional<PeriodKind> KindNamed(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (name == kKindNames[i]) {
      return static_cast<PeriodKind>(i);
    }
  }
  return std::nullopt;
}

std::optional<PeriodEnding> EndingNamed(std::string_view name) {
  for (size_t i = 0; i < kEndingNames.size(); ++i) {
    if (name == kEndingNames[i]) {
      return static_cast<PeriodEnding>(i);
    }
  }
  return std::nullopt;
}

int64_t LocalDay(Instant instant) {
  return DaysOf(instant.utc + instant.offset);
}

std::string DateText(int64_t day) {
  int64_t year = 0;
  unsigned month = 0;
  unsigned dayOfMonth = 0;
  CivilFromDays(day, year, month, dayOfMonth);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(year), month,
                dayOfMonth);
  return text;
}

std::string InstantText(Instant instant) {
  const int64_t local = instant.utc + instant.offset;
  const int64_t secondOfDay = local - DaysOf(local) * kSecondsADay;
  // The sign is printed apart, so the split into hours and minutes needs a positive number: -12600
  // seconds give 210 minutes, shown as -03:30.
  const int32_t offsetMinutes = (instant.offset < 0 ? -instant.offset : instant.offset) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%sT%02lld:%02lld:%02lld%c%02d:%02d",
                DateText(DaysOf(local)).c_str(), static_cast<long long>(secondOfDay / 3600),
                static_cast<long long>(secondOfDay / 60 % 60),
                static_cast<long long>(secondOfDay % 60), instant.offset < 0 ? '-' : '+',
                offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

void DayTotals::Add(const DayTotals& other) {
  work += other.work;
  bonus += other.bonus;
  breakSeconds += other.breakSeconds;
  breaks += other.breaks;
}

PeriodLog::PeriodLog(std::function<uint64_t()> newId) : newId_(std::move(newId)) {}

void PeriodLog::Count(PeriodKind kind, Instant now) {
  // The second that ends now was spent in the day of its beginning: the one that ends at
  // midnight belongs to the day before.
  const int64_t day = LocalDay({now.utc - 1, now.offset});
  bool continued = false;
  if (open_ && open_->kind != kind) {
    // The old row ends at its last counted second, not at now, as the second being counted belongs
    // to the new row.
    Close(PeriodEnding::Interrupted, open_->end);
  } else if (open_ && open_->day != day) {
    Close(PeriodEnding::Midnight, open_->end);
    continued = true;
  }
  if (!open_) {
    PeriodRow row;
    row.id = newId_();
    row.kind = kind;
    row.day = day;
    row.start = {now.utc - 1, now.offset};
    row.continued = continued;
    open_ = row;
    if (kind == PeriodKind::Break && !continued) {
      ++runTotals_[day].breaks;
    }
  }
  // Grows only with counted seconds, so after a pause it can be less than the span from start to
  // end.
  ++open_->seconds;
  open_->end = now;
  openChanged_ = true;
  DayTotals& today = runTotals_[day];
  (kind == PeriodKind::Work    ? today.work
   : kind == PeriodKind::Bonus ? today.bonus
                               : today.breakSeconds) += 1;
}

void PeriodLog::End(PeriodEnding ending, Instant now) {
  if (open_) {
    Close(ending, now);
  }
}

void PeriodLog::Close(PeriodEnding ending, Instant at) {
  open_->ending = ending;
  open_->end = at;
  closed_.push_back(*open_);
  open_.reset();
  openChanged_ = false;
}

std::vector<PeriodRow> PeriodLog::TakeChanged() {
  std::vector<PeriodRow> changed = std::move(closed_);
  // A moved-from vector is only in some valid state, so it is emptied explicitly.
  closed_.clear();
  if (open_ && openChanged_) {
    // The open row goes out as a copy and keeps its id, so a later take can return the same row
    // with more seconds.
    changed.push_back(*open_);
    openChanged_ = false;
  }
  return changed;
}

DayTotals PeriodLog::RunTotals(int64_t day) const {
  const auto found = runTotals_.find(day);
  return found == runTotals_.end() ? DayTotals{} : found->second;
}

std::map<int64_t, DayTotals> TotalsByDay(const std::vector<PeriodRow>& rows) {
  std::map<int64_t, DayTotals> totals;
  for (const PeriodRow& row : rows) {
    DayTotals& day = totals[row.day];
    switch (row.kind) {
      case PeriodKind::Work:
        day.work += row.seconds;
        break;
      case PeriodKind::Bonus:
        day.bonus += row.seconds;
        break;
      case PeriodKind::Break:
        day.breakSeconds += row.seconds;
        day.breaks += row.continued ? 0 : 1;
        break;
    }
  }
  return totals;
}
