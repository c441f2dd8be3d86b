// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HistoryWriter.h"
#include "PeriodLog.h"

// The record of the user's days as the running program keeps it: the periods that it counts
// (engine/PeriodLog.h), read from the wall clock, handed to the writer when they end and now
// and then while they count, and the days as the record holds them with this run's own rows
// laid over them, so that what is shown is never short of what was counted nor counts a
// second twice. Nothing is opened before it is needed: the writer at the first counted
// second, the record for reading at the first question.
class HistoryRecord {
 public:
  HistoryRecord(std::string path, HistoryWriter::Report report);
  ~HistoryRecord();
  HistoryRecord(const HistoryRecord&) = delete;
  HistoryRecord& operator=(const HistoryRecord&) = delete;

  const std::string& Path() const { return path_; }

  // A second of this kind was counted now.
  void Count(PeriodKind kind);
  // The period that counts, or that a pause holds, has ended so now.
  void End(PeriodEnding ending);
  // Hands the period that counts to the writer as it stands: the periodic save, a
  // checkpoint.
  void Keep();
  // Waits at most `limit` for the rows to be written; see HistoryWriter::Finish.
  void Finish(std::chrono::milliseconds limit);

  // The local day now.
  static int64_t Today();
  // What today holds: the record's rows of earlier runs and this run's. The record is read
  // once a day, at the first question; when it cannot be read now, only this run's figures
  // are there, and `complete` (if given) says so.
  DayTotals TodaysTotals(bool* complete = nullptr);
  // The rows of these days (local), first and last included, in the order they began: the
  // record's and this run's. False when the record could not be read; `problem` says why,
  // and `rows` holds this run's.
  bool Rows(int64_t firstDay, int64_t lastDay, std::vector<PeriodRow>& rows, std::string& problem);

  // This run's rows as they stand, the one that counts included.
  std::vector<PeriodRow> RunRows() const;

  // How long a reading of the record waits for a writer's lock, at most: the reads run on the
  // interface thread.
  static constexpr int kReadingWaitMs = 100;
  // How often the period that counts is handed to the writer, in counted seconds.
  static constexpr int kKeepEverySeconds = 120;

 private:
  void HandOver();
  HistoryWriter& Writer();
  // Whether a row is one of this run's, handed over or still counting.
  bool IsThisRuns(const PeriodRow& row) const;

  std::string path_;
  HistoryWriter::Report report_;
  PeriodLog log_;
  std::unique_ptr<HistoryWriter> writer_;
  int countedSinceHandOver_ = 0;
  // Every row of this run as it last stood, by id.
  std::map<uint64_t, PeriodRow> runRows_;
  // Today's rows of earlier runs, once read.
  std::optional<int64_t> baseDay_;
  DayTotals base_;
  std::chrono::steady_clock::time_point baseFailedAt_{};
  bool baseFailed_ = false;
};
