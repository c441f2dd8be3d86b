// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryRecord.h"

#include <QRandomGenerator>
#include <algorithm>

#include "HistoryDatabase.h"
#include "WallClock.h"

namespace {

// Ids are drawn at random, so that the rows of runs that never met (a record set aside and a
// pending file, two home folders merged) do not take each other's place.
uint64_t NewRowId() {
  uint64_t id = 0;
  // The mask clears the top bit, so an id also fits a signed 64-bit integer; a draw of zero is
  // made again.
  while (id == 0) {
    id = QRandomGenerator::system()->generate64() & 0x7fffffffffffffffULL;
  }
  return id;
}

}  // namespace

HistoryRecord::HistoryRecord(std::string path, HistoryWriter::Report report)
    : path_(std::move(path)), report_(std::move(report)), log_(NewRowId) {}

HistoryRecord::~HistoryRecord() = default;

HistoryWriter& HistoryRecord::Writer() {
  if (!writer_) {
    writer_ = std::make_unique<HistoryWriter>(path_, report_);
  }
  return *writer_;
}

void HistoryRecord::Count(PeriodKind kind) {
  log_.Count(kind, WallClockNow());
  // Every hand-over sets the counter back, so after an End or a Keep the next periodic save is a
  // full 120 counted seconds away.
  if (++countedSinceHandOver_ >= kKeepEverySeconds) {
    HandOver();
  }
}

void HistoryRecord::End(PeriodEnding ending) {
  log_.End(ending, WallClockNow());
  HandOver();
}

void HistoryRecord::Keep() {
  HandOver();
}

void HistoryRecord::HandOver() {
  countedSinceHandOver_ = 0;
  const std::vector<PeriodRow> changed = log_.TakeChanged();
  if (changed.empty() || path_.empty()) {
    return;
  }
  for (const PeriodRow& row : changed) {
    // Kept for the whole run, also after the writer has written the row and dropped it:
    // IsThisRuns() and RunRows() tell this run's rows from earlier ones by this map.
    runRows_[row.id] = row;
  }
  Writer().Submit(changed);
}

void HistoryRecord::Finish(std::chrono::milliseconds limit) {
  HandOver();
  // The member is tested instead of calling Writer(), so a run that handed nothing over does not
  // create a writer just to finish it.
  if (writer_) {
    writer_->Finish(limit);
  }
}

int64_t HistoryRecord::Today() {
  return LocalDay(WallClockNow());
}

DayTotals HistoryRecord::TodaysTotals(bool* complete) {
  const int64_t today = Today();
  if (baseDay_ != today) {
    const auto now = std::chrono::steady_clock::now();
    // A failed reading is not tried again for 30 seconds, since each try may hold the interface
    // thread while it waits for a lock. Until one succeeds, baseDay_ differs from today and base_
    // is left out of the totals.
    if (!baseFailed_ || now >= baseFailedAt_ + HistoryWriter::kRetryAfter) {
      std::vector<PeriodRow> rows;
      std::string problem;
      baseFailed_ = !Rows(today, today, rows, problem);
      if (baseFailed_) {
        baseFailedAt_ = now;
      } else {
        // This run's own rows are counted apart, as they change.
        std::erase_if(rows, [this](const PeriodRow& row) { return IsThisRuns(row); });
        base_ = TotalsByDay(rows)[today];
        baseDay_ = today;
      }
    }
  }
  if (complete != nullptr) {
    *complete = baseDay_ == today;
  }
  DayTotals totals = baseDay_ == today ? base_ : DayTotals{};
  totals.Add(log_.RunTotals(today));
  return totals;
}

bool HistoryRecord::Rows(int64_t firstDay, int64_t lastDay, std::vector<PeriodRow>& rows,
                         std::string& problem) {
  // Callers pass `rows` empty: without a record nothing here clears it before this run's rows are
  // added.
  bool read = true;
  if (!path_.empty()) {
    HistoryDatabase database(path_, HistoryDatabase::Access::Read, kReadingWaitMs);
    switch (database.Open()) {
      case HistoryDatabase::Opening::Ready:
      case HistoryDatabase::Opening::Newer:
        read = database.Rows(firstDay, lastDay, rows);
        break;
      // A record that does not exist yet is no failure: the answer is this run's rows alone.
      case HistoryDatabase::Opening::Absent:
        break;
      case HistoryDatabase::Opening::SetAside:
      case HistoryDatabase::Opening::Failed:
        read = false;
        break;
    }
    if (!read) {
      problem = database.Problem();
      rows.clear();
    }
  }
  // This run's rows as they stand now, in place of what the writer has written of them.
  std::erase_if(rows, [this](const PeriodRow& row) { return IsThisRuns(row); });
  for (const PeriodRow& row : RunRows()) {
    if (row.day >= firstDay && row.day <= lastDay) {
      rows.push_back(row);
    }
  }
  // Sorted by UTC, so a change of the local offset does not reorder periods; rows with the same
  // start keep the record's before this run's.
  std::stable_sort(rows.begin(), rows.end(), [](const PeriodRow& a, const PeriodRow& b) {
    return a.start.utc < b.start.utc;
  });
  return read;
}

bool HistoryRecord::IsThisRuns(const PeriodRow& row) const {
  const std::optional<PeriodRow>& open = log_.Open();
  return runRows_.count(row.id) != 0 || (open && open->id == row.id);
}

std::vector<PeriodRow> HistoryRecord::RunRows() const {
  std::vector<PeriodRow> rows;
  const std::optional<PeriodRow>& open = log_.Open();
  // The copy in runRows_ of the period that still counts is as old as its last hand-over, so it is
  // passed over and the log's current state is added below.
  for (const auto& [id, row] : runRows_) {
    if (!(open && open->id == id)) {
      rows.push_back(row);
    }
  }
  if (open) {
    rows.push_back(*open);
  }
  return rows;
}
