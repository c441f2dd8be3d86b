// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PeriodLog.h"

// Writes the record of the user's days (history/HistoryDatabase.h) on a thread of its own, so
// that a locked record, a full disk or a slow one never holds the timer up: the interface
// thread hands rows over and goes on. A row waits in memory until it is written, the latest of
// each row replacing the one before; what is still unwritten when the program ends is kept in
// a file beside the record (history.sqlite.pending), which the next start writes first.
//
// The record is opened when the first rows come.
class HistoryWriter {
 public:
  // What went wrong, each told once: the record was damaged and kept aside (the detail is
  // where), it cannot be written now (the detail says why), or a later Pacequill wrote it.
  enum class Trouble { SetAside, CannotWrite, Newer };
  // Runs in the thread that made the writer, from its event loop.
  using Report = std::function<void(Trouble trouble, const std::string& detail)>;

  HistoryWriter(std::string path, Report report);
  // Finishes as Finish() does, within a second.
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Rows to write: new ones, and later states of rows handed over before.
  void Submit(const std::vector<PeriodRow>& rows);
  // The rows handed over that are not written yet, by their ids.
  std::map<uint64_t, PeriodRow> Unwritten() const;
  // Waits at most `limit` for the rows to be written; those that are not are kept in the
  // pending file. The writer takes no more rows.
  void Finish(std::chrono::milliseconds limit);

  // How long the thread waits before it tries again to open or write a record that failed.
  static constexpr std::chrono::seconds kRetryAfter{30};

 private:
  struct Shared;
  void Start();

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};
