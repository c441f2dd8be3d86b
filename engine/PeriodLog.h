// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a counted period was.
enum class PeriodKind : uint8_t { Work, Break, Bonus };

// How a period's row ended. A row that still counts is Running; one that the program never
// ended (a power cut, a crash) is found Running at the next start and becomes Interrupted.
enum class PeriodEnding : uint8_t {
  Running,
  Finished,       // counted down to zero
  Work,           // a work period started in its place
  Break,          // a break started in its place
  WorkingLonger,  // bonus time started in its place
  LongerBreak,    // half a break more started in its place
  Reset,          // Reset answered Yes
  Exit,           // the user ended the program
  SessionEnd,     // the desktop's session ended
  Signal,         // a signal ended the program
  LostDisplay,    // the display's connection broke
  Midnight,       // the local date changed: the period goes on in the next day's row
  Interrupted,    // the program ended without saying how
};

// Fixed names, as the database and the export write them.
const char* KindName(PeriodKind kind);
const char* EndingName(PeriodEnding ending);
std::optional<PeriodKind> KindNamed(std::string_view name);
std::optional<PeriodEnding> EndingNamed(std::string_view name);

// A moment as the wall clock told it: seconds since the epoch, and how far local time was
// ahead of UTC then.
struct Instant {
  int64_t utc = 0;
  int32_t offset = 0;
  friend bool operator==(const Instant&, const Instant&) = default;
};

// The local date of an instant, as days since 1970-01-01, and as text, YYYY-MM-DD.
int64_t LocalDay(Instant instant);
std::string DateText(int64_t day);
// An instant as ISO 8601 with its offset, 2026-12-18T09:30:00+01:00.
std::string InstantText(Instant instant);

// One row of the record: the seconds of one kind counted in one period on one local day.
struct PeriodRow {
  uint64_t id = 0;
  PeriodKind kind = PeriodKind::Work;
  int64_t day = 0;
  Instant start;
  Instant end;
  int32_t seconds = 0;
  PeriodEnding ending = PeriodEnding::Running;
  // The period began on an earlier day's row: a break is counted once, on the day it began.
  bool continued = false;
  friend bool operator==(const PeriodRow&, const PeriodRow&) = default;
};

// What one day holds.
struct DayTotals {
  int64_t work = 0;   // seconds of work periods
  int64_t bonus = 0;  // seconds of bonus time
  int64_t breakSeconds = 0;
  int32_t breaks = 0;  // breaks counted: each break period that began that day
  friend bool operator==(const DayTotals&, const DayTotals&) = default;
  void Add(const DayTotals& other);
};

// The periods of one run as rows. Each counted second goes to the row of its period and of the
// local day it was counted on: a period across midnight is two rows, and a clock set back or
// a new time zone moves the seconds that follow to their own day's row, never counting one
// twice. Held time is not counted; a row's end is when its period stopped.
class PeriodLog {
 public:
  explicit PeriodLog(std::function<uint64_t()> newId);

  // A second of this kind was counted at `now`.
  void Count(PeriodKind kind, Instant now);
  // The period that counts, or that a pause holds, has ended so at `now`.
  void End(PeriodEnding ending, Instant now);

  // The rows that changed since they were last taken, the open one as it stands.
  std::vector<PeriodRow> TakeChanged();
  // The row that counts now, if any.
  const std::optional<PeriodRow>& Open() const { return open_; }
  // What this run counted on a day.
  DayTotals RunTotals(int64_t day) const;

 private:
  void Close(PeriodEnding ending, Instant at);

  std::function<uint64_t()> newId_;
  std::optional<PeriodRow> open_;
  bool openChanged_ = false;
  std::vector<PeriodRow> closed_;
  std::map<int64_t, DayTotals> runTotals_;
};

// The totals of rows by day.
std::map<int64_t, DayTotals> TotalsByDay(const std::vector<PeriodRow>& rows);
