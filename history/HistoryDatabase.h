// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PeriodLog.h"

struct sqlite3;
struct SqliteLibrary;

// The record of the user's days: every counted period, a row each (engine/PeriodLog.h), in an
// SQLite database readable by the user only. It is written in WAL mode, each write flushed to
// the disk as it commits, so that readers (the History window, an export) never wait for the
// writer and a power cut loses nothing that was written. The file carries its schema's version
// and is brought up to date from any earlier one when it is opened for writing.
//
// A connection is used by one thread at a time.
class HistoryDatabase {
 public:
  enum class Access { Read, Write };

  enum class Opening {
    Ready,
    Absent,    // reading a record that does not exist yet: nothing to read
    SetAside,  // the file was damaged: it is kept as SetAsidePath() and a new one began
    Newer,     // a later Pacequill wrote it: it is read, never written
    Failed,    // it cannot be opened now: Problem() says why
  };

  // The schema that this program writes.
  static constexpr int kSchemaVersion = 1;

  // $XDG_DATA_HOME/pacequill/history.sqlite; empty when the user has no home folder.
  static std::string DefaultPath();

  HistoryDatabase(std::string path, Access access, int busyTimeoutMs);
  ~HistoryDatabase();
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  Opening Open();
  bool IsOpen() const { return database_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::string& SetAsidePath() const { return setAside_; }
  // Why the last step failed, as SQLite or the file system said it.
  const std::string& Problem() const { return problem_; }
  // The SQLite code of the last failure (SQLITE_FULL, SQLITE_BUSY, ...), 0 for none.
  int ProblemCode() const { return problemCode_; }
  // The last failure found the file damaged.
  bool Damaged() const;

  // Writes the rows, a new one added and a known one replaced by its id: all or none.
  bool Write(const std::vector<PeriodRow>& rows);
  // Rows that still say Running were left so by a run that ended without saying how.
  bool MarkRunningInterrupted();
  // The rows of these days (local), first and last included, in the order they began.
  bool Rows(int64_t firstDay, int64_t lastDay, std::vector<PeriodRow>& rows);
  // Every row, in the order they began.
  bool EachRow(const std::function<void(const PeriodRow&)>& visit);

 private:
  Opening OpenFile();
  bool Execute(const char* statement);
  bool Fail(const std::string& what);
  bool SetAsideDamaged();
  bool BringSchemaUpToDate(int version);
  int Version();
  void Close();

  std::string path_;
  Access access_;
  int busyTimeoutMs_;
  const SqliteLibrary* sqlite_ = nullptr;
  sqlite3* database_ = nullptr;
  std::string setAside_;
  std::string problem_;
  int problemCode_ = 0;
};
