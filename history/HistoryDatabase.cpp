// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "UserFolders.h"
#include "store/AsideName.h"
#include "store/AtomicFile.h"
#include "store/SqliteLibrary.h"

namespace {

// Each step brings the schema from the version before it to its own; a record of any earlier
// version is brought up to date step by step.
constexpr const char* kSchemaSteps[HistoryDatabase::kSchemaVersion] = {
    // 1: the periods, by day.
    "CREATE TABLE periods ("
    " id INTEGER PRIMARY KEY,"
    " kind TEXT NOT NULL,"
    " day INTEGER NOT NULL,"
    " start_utc INTEGER NOT NULL, start_offset INTEGER NOT NULL,"
    " end_utc INTEGER NOT NULL, end_offset INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " ended TEXT NOT NULL,"
    " continued INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX periods_by_day ON periods (day);",
};

// RowOf reads these columns by position, counting from 0, so a change of order here must be made
// there too.
constexpr const char* kColumns =
    "id, kind, day, start_utc, start_offset, end_utc, end_offset, seconds, ended, continued";

// A prepared statement, finalised when it goes.
class Statement {
 public:
  Statement(const SqliteLibrary& sqlite, sqlite3* database, const char* text) : sqlite_(sqlite) {
    if (sqlite_.prepare_v2(database, text, -1, &statement_, nullptr) != SQLITE_OK) {
      // A failed prepare leaves the object false; the error stays on the connection, where Fail
      // can still read it.
      statement_ = nullptr;
    }
  }
  // Finalising a null statement does nothing, so a failed prepare needs no special case.
  ~Statement() { sqlite_.finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  const SqliteLibrary& sqlite_;
  sqlite3_stmt* statement_ = nullptr;
};

std::string Text(const SqliteLibrary& sqlite, sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite.column_text(statement, column);
  // A NULL column gives a null pointer, which std::string must not be built from. The text is
  // copied because SQLite's pointer lasts only until the next step.
  return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

// A row as the columns of kColumns hold it; none when a name is not one this program knows.
std::optional<PeriodRow> RowOf(const SqliteLibrary& sqlite, sqlite3_stmt* statement) {
  const std::optional<PeriodKind> kind = KindNamed(Text(sqlite, statement, 1));
  const std::optional<PeriodEnding> ending = EndingNamed(Text(sqlite, statement, 8));
  if (!kind || !ending) {
    return std::nullopt;
  }
  PeriodRow row;
  // SQLite integers are signed; Write casts the other way, so an id with its top bit set comes
  // back unchanged.
  row.id = static_cast<uint64_t>(sqlite.column_int64(statement, 0));
  row.kind = *kind;
  row.day = sqlite.column_int64(statement, 2);
  row.start = {sqlite.column_int64(statement, 3),
               static_cast<int32_t>(sqlite.column_int64(statement, 4))};
  row.end = {sqlite.column_int64(statement, 5),
             static_cast<int32_t>(sqlite.column_int64(statement, 6))};
  row.seconds = static_cast<int32_t>(sqlite.column_int64(statement, 7));
  row.ending = *ending;
  row.continued = sqlite.column_int64(statement, 9) != 0;
  return row;
}

}  // namespace

std::string HistoryDatabase::DefaultPath() {
  const std::string data = DataHome();
  return data.empty() ? std::string() : data + "/pacequill/history.sqlite";
}

HistoryDatabase::HistoryDatabase(std::string path, Access access, int busyTimeoutMs)
    : path_(std::move(path)), access_(access), busyTimeoutMs_(busyTimeoutMs) {}

HistoryDatabase::~HistoryDatabase() {
  Close();
}

// Can be called at any time, also twice or before a successful Open: the null handle marks a
// closed record.
void HistoryDatabase::Close() {
  if (database_ != nullptr) {
    sqlite_->close_v2(database_);
    database_ = nullptr;
  }
}

bool HistoryDatabase::Fail(const std::string& what) {
  // The low byte of an extended code is its primary code, which is what Damaged compares: 779, a
  // corrupt index, becomes 11, SQLITE_CORRUPT. Without a connection there is no SQLite error to
  // ask for, and the code is 0.
  problemCode_ = database_ != nullptr ? sqlite_->extended_errcode(database_) & 0xff : 0;
  problem_ = database_ != nullptr ? what + ": " + sqlite_->errmsg(database_) : what;
  // The result is false in every case, so that a caller can record the problem and return in one
  // statement.
  return false;
}

bool HistoryDatabase::Damaged() const {
  return problemCode_ == SQLITE_CORRUPT || problemCode_ == SQLITE_NOTADB;
}

bool HistoryDatabase::Execute(const char* statement) {
  if (sqlite_->exec(database_, statement, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Fail(statement);
  }
  return true;
}

// Tries the file once and, when a writing connection finds it damaged, moves it away and tries
// once more with a new one. Any result but Failed and Absent leaves the connection open.
HistoryDatabase::Opening HistoryDatabase::Open() {
  problem_.clear();
  problemCode_ = 0;
  sqlite_ = SqliteLibrary::Load();
  if (sqlite_ == nullptr) {
    problem_ = "SQLite (libsqlite3.so.0) cannot be loaded";
    return Opening::Failed;
  }
  if (path_.empty()) {
    problem_ = "there is no home folder";
    return Opening::Failed;
  }
  Opening opening = OpenFile();
  // A reader never moves the file, and a failure of another kind, such as a locked or full disk,
  // leaves it where it is.
  if (opening == Opening::Failed && access_ == Access::Write && Damaged()) {
    // The connection goes before the rename, since an open one would keep hold of the moved file.
    Close();
    if (!SetAsideDamaged()) {
      return Opening::Failed;
    }
    opening = OpenFile();
    // Only a success is renamed to SetAside; a second failure stays Failed, though the damaged
    // file has already been moved.
    if (opening == Opening::Ready) {
      opening = Opening::SetAside;
    }
  }
  if (opening == Opening::Failed) {
    // The problem text and code were taken before this, so they outlast the connection.
    Close();
  }
  return opening;
}

HistoryDatabase::Opening HistoryDatabase::OpenFile() {
  struct stat status {};
  if (::stat(path_.c_str(), &status) == 0) {
    // A pipe or a device would hold SQLite up, or worse; only a regular file is a record.
    if (!S_ISREG(status.st_mode)) {
      problem_ = path_ + " is not a regular file";
      return Opening::Failed;
    }
  } else if (access_ == Access::Read) {
    return Opening::Absent;
  } else {
    // Made here, readable by the user only: SQLite gives its journal files the same mode.
    if (!MakeOwnerOnlyFolder(FolderOf(path_))) {
      problem_ = FolderOf(path_) + " cannot be made";
      return Opening::Failed;
    }
    // O_EXCL makes the file only if it is still absent. EEXIST means that another process made it
    // after the stat above, and that file is then opened as it is.
    const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0 && errno != EEXIST) {
      problem_ = path_ + ": " + std::strerror(errno);
      return Opening::Failed;
    }
    if (file >= 0) {
      ::close(file);
    }
  }
  // SQLITE_OPEN_CREATE is left out, so SQLite cannot make the file itself with a wider mode.
  // SQLITE_OPEN_NOMUTEX drops SQLite's own locking of the connection and relies on one thread
  // using it at a time.
  const int flags = access_ == Access::Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  if (sqlite_->open_v2(path_.c_str(), &database_, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // A failed open can still leave a handle that carries the message; Open closes it.
    Fail("open " + path_);
    return Opening::Failed;
  }
  // Set before the first query, so that the queries below also wait for a lock held by another
  // connection.
  sqlite_->busy_timeout(database_, busyTimeoutMs_);
  if (access_ == Access::Read) {
    // A record that was made and never written holds no schema yet: nothing to read.
    const int version = Version();
    // Version 1 or later is Ready, 0 is Absent and -1, a failed query, is Failed. A reader takes a
    // later schema as Ready too.
    return version > 0 ? Opening::Ready : version == 0 ? Opening::Absent : Opening::Failed;
  }
  // The check reads every page once: a damaged record is found before it is written to.
  {
    // The inner block finalises this statement before the journal mode changes, which SQLite
    // refuses while another read is in progress.
    Statement check(*sqlite_, database_, "PRAGMA quick_check");
    if (!check || sqlite_->step(check.get()) != SQLITE_ROW) {
      Fail("quick_check");
      return Opening::Failed;
    }
    if (Text(*sqlite_, check.get(), 0) != "ok") {
      // The check reports damage as a row of text and not as an error, so the code is set by hand;
      // without it Damaged would be false and the file would not be set aside.
      problemCode_ = SQLITE_CORRUPT;
      problem_ = "quick_check: " + Text(*sqlite_, check.get(), 0);
      return Opening::Failed;
    }
  }
  if (!Execute("PRAGMA journal_mode = WAL") || !Execute("PRAGMA synchronous = FULL")) {
    return Opening::Failed;
  }
  const int version = Version();
  if (version < 0) {
    return Opening::Failed;
  }
  if (version > kSchemaVersion) {
    problem_ = "it was written by a later Pacequill (schema " + std::to_string(version) + ")";
    return Opening::Newer;
  }
  return BringSchemaUpToDate(version) ? Opening::Ready : Opening::Failed;
}

int HistoryDatabase::Version() {
  Statement version(*sqlite_, database_, "PRAGMA user_version");
  if (!version || sqlite_->step(version.get()) != SQLITE_ROW) {
    Fail("user_version");
    // A new database answers 0, so a negative number is free to mean failure.
    return -1;
  }
  return static_cast<int>(sqlite_->column_int64(version.get(), 0));
}

bool HistoryDatabase::BringSchemaUpToDate(int version) {
  // The version doubles as the index of the next step: version 0 runs entry 0 and is stamped 1. A
  // record already at kSchemaVersion runs none.
  for (int step = version; step < kSchemaVersion; ++step) {
    // The tables and the new version number commit together, so an interrupted step leaves the
    // earlier version and can be run again.
    const std::string steps = std::string("BEGIN IMMEDIATE;") + kSchemaSteps[step] +
                              "PRAGMA user_version = " + std::to_string(step + 1) + ";COMMIT;";
    if (!Execute(steps.c_str())) {
      // A failure part way leaves the transaction open. It is ended without Execute, so that the
      // problem of the failed step is kept.
      sqlite_->exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return true;
}

// Kept aside under another name for the user, never overwritten: the database, and its
// journal, which belongs to it.
bool HistoryDatabase::SetAsideDamaged() {
  const std::string aside = FreeAsideName(path_);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    problem_ = path_ + " is damaged and cannot be kept aside: " + std::strerror(errno);
    return false;
  }
  for (const char* journal : {"-wal", "-shm"}) {
    // The results are ignored because either file may be absent. The same suffix on the new name
    // lets SQLite find the journal with its database.
    std::rename((path_ + journal).c_str(), (aside + journal).c_str());
  }
  setAside_ = aside;
  return true;
}

bool HistoryDatabase::Write(const std::vector<PeriodRow>& rows) {
  if (database_ == nullptr) {
    return Fail("the record is not open");
  }
  // IMMEDIATE takes the write lock now, so any wait for another writer happens here and not midway
  // through the rows.
  if (!Execute("BEGIN IMMEDIATE")) {
    return false;
  }
  Statement insert(*sqlite_, database_,
                   "INSERT INTO periods (id, kind, day, start_utc, start_offset, end_utc, "
                   "end_offset, seconds, ended, continued) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                   "ON CONFLICT (id) DO UPDATE SET kind = excluded.kind, day = excluded.day, "
                   "start_utc = excluded.start_utc, start_offset = excluded.start_offset, "
                   "end_utc = excluded.end_utc, end_offset = excluded.end_offset, "
                   "seconds = excluded.seconds, ended = excluded.ended, "
                   "continued = excluded.continued");
  // A failed prepare skips the loop and ends in the rollback below. With no rows, an empty
  // transaction commits and the result is true.
  bool written = static_cast<bool>(insert);
  for (const PeriodRow& row : rows) {
    if (!written) {
      break;
    }
    sqlite3_stmt* statement = insert.get();
    // A statement that has been stepped must be reset before it takes new values. The old values
    // stay bound, but all ten are set again for each row.
    sqlite_->reset(statement);
    sqlite_->bind_int64(statement, 1, static_cast<sqlite3_int64>(row.id));
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the name must stay valid
    // until the step below.
    sqlite_->bind_text(statement, 2, KindName(row.kind), -1, SQLITE_STATIC);
    sqlite_->bind_int64(statement, 3, row.day);
    sqlite_->bind_int64(statement, 4, row.start.utc);
    sqlite_->bind_int64(statement, 5, row.start.offset);
    sqlite_->bind_int64(statement, 6, row.end.utc);
    sqlite_->bind_int64(statement, 7, row.end.offset);
    sqlite_->bind_int64(statement, 8, row.seconds);
    sqlite_->bind_text(statement, 9, EndingName(row.ending), -1, SQLITE_STATIC);
    sqlite_->bind_int64(statement, 10, row.continued ? 1 : 0);
    written = sqlite_->step(statement) == SQLITE_DONE;
  }
  if (!written) {
    // Recorded before the rollback, which replaces the connection's last error.
    Fail("write");
  }
  // A COMMIT can fail and leave the transaction open, for instance when the disk is full, so it is
  // rolled back like a failed row.
  if (!written || !Execute("COMMIT")) {
    const std::string problem = problem_;
    const int code = problemCode_;
    sqlite_->exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    problem_ = problem;
    problemCode_ = code;
    return false;
  }
  return true;
}

bool HistoryDatabase::MarkRunningInterrupted() {
  // This matches every row that says running, so it has to come before the present run writes one
  // of its own.
  return database_ != nullptr &&
         Execute("UPDATE periods SET ended = 'interrupted' WHERE ended = 'running'");
}

// Rows are appended to what the vector already holds, and those read before a failure stay in it.
bool HistoryDatabase::Rows(int64_t firstDay, int64_t lastDay, std::vector<PeriodRow>& rows) {
  if (database_ == nullptr) {
    return Fail("the record is not open");
  }
  // The id settles the order of periods that began in the same second.
  const std::string text = std::string("SELECT ") + kColumns +
                           " FROM periods WHERE day BETWEEN ? AND ? ORDER BY start_utc, id";
  Statement select(*sqlite_, database_, text.c_str());
  if (!select) {
    return Fail("read");
  }
  sqlite_->bind_int64(select.get(), 1, firstDay);
  sqlite_->bind_int64(select.get(), 2, lastDay);
  int step = 0;
  while ((step = sqlite_->step(select.get())) == SQLITE_ROW) {
    // A row with an unknown kind or ending is passed over, and the read still succeeds.
    if (std::optional<PeriodRow> row = RowOf(*sqlite_, select.get())) {
      rows.push_back(*row);
    }
  }
  // The loop ends on any result but a row; only SQLITE_DONE means that the rows were read to the
  // end.
  return step == SQLITE_DONE || Fail("read");
}

// Hands over one row at a time, so the whole record is never held in memory. The query is still
// open during each visit, and rows visited before a failure cannot be taken back.
bool HistoryDatabase::EachRow(const std::function<void(const PeriodRow&)>& visit) {
  if (database_ == nullptr) {
    return Fail("the record is not open");
  }
  const std::string text =
      std::string("SELECT ") + kColumns + " FROM periods ORDER BY start_utc, id";
  Statement select(*sqlite_, database_, text.c_str());
  if (!select) {
    return Fail("read");
  }
  int step = 0;
  while ((step = sqlite_->step(select.get())) == SQLITE_ROW) {
    if (std::optional<PeriodRow> row = RowOf(*sqlite_, select.get())) {
      visit(*row);
    }
  }
  return step == SQLITE_DONE || Fail("read");
}
