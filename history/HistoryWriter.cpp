// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>

#include "HistoryDatabase.h"
#include "store/AtomicFile.h"
#include "store/RegularFile.h"

namespace {

using Clock = std::chrono::steady_clock;

// A row of the pending file: its fields in the record's order, blank-separated.
std::string PendingLine(const PeriodRow& row) {
  std::ostringstream line;
  // PendingRow() reads the fields back in exactly this order and splits them at blanks, so a
  // change here needs the same change there, and no name may contain a blank.
  line << row.id << ' ' << KindName(row.kind) << ' ' << row.day << ' ' << row.start.utc << ' '
       << row.start.offset << ' ' << row.end.utc << ' ' << row.end.offset << ' ' << row.seconds
       << ' ' << EndingName(row.ending) << ' ' << (row.continued ? 1 : 0) << '\n';
  return line.str();
}

std::optional<PeriodRow> PendingRow(const std::string& line) {
  std::istringstream fields(line);
  PeriodRow row;
  std::string kind;
  std::string ending;
  int continued = 0;
  // A line cut short or with a malformed number fails here and gives no row, so that ReadPending()
  // passes over it and still keeps the others.
  if (!(fields >> row.id >> kind >> row.day >> row.start.utc >> row.start.offset >> row.end.utc >>
        row.end.offset >> row.seconds >> ending >> continued)) {
    return std::nullopt;
  }
  const std::optional<PeriodKind> knownKind = KindNamed(kind);
  const std::optional<PeriodEnding> knownEnding = EndingNamed(ending);
  if (!knownKind || !knownEnding || row.seconds < 0) {
    return std::nullopt;
  }
  row.kind = *knownKind;
  row.ending = *knownEnding;
  row.continued = continued != 0;
  return row;
}

constexpr size_t kPendingFileLimit = 64 * 1024 * 1024;

// The rows of the pending file by id, a later line replacing an earlier one with the same id. A
// file that is missing, unreadable or over the limit gives an empty map.
std::map<uint64_t, PeriodRow> ReadPending(const std::string& path) {
  std::map<uint64_t, PeriodRow> rows;
  std::string bytes;
  if (ReadRegularFile(path, kPendingFileLimit, bytes) != RegularFileRead::Read) {
    return rows;
  }
  std::istringstream lines(bytes);
  std::string line;
  while (std::getline(lines, line)) {
    if (std::optional<PeriodRow> row = PendingRow(line)) {
      rows[row->id] = *row;
    }
  }
  return rows;
}

// The lock that makes one copy of the program the record's only writer: an exclusive lock on
// a file beside it, held while the writer lives. Another copy that finds it held writes
// nothing and keeps its rows until it can.
class WriterLock {
 public:
  explicit WriterLock(std::string path) : path_(std::move(path)) {}
  ~WriterLock() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // True when this writer holds the lock; otherwise Problem() says why not.
  bool Take() {
    // The thread calls this before every batch. Opening the file again would make a second,
    // independent descriptor, whose flock would be refused because of the lock already held by the
    // first.
    if (descriptor_ >= 0) {
      return true;
    }
    if (!MakeOwnerOnlyFolder(FolderOf(path_))) {
      problem_ = FolderOf(path_) + " cannot be made";
      return false;
    }
    // O_NOFOLLOW refuses a symbolic link in the file's place, and O_CLOEXEC keeps a started child
    // process from inheriting the descriptor and with it the lock.
    const int descriptor =
        ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
      problem_ = path_ + ": " + std::strerror(errno);
      return false;
    }
    // LOCK_NB makes a held lock fail at once instead of blocking the thread; the caller tries
    // again after kRetryAfter.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      problem_ = errno == EWOULDBLOCK ? "another Pacequill writes it (" + path_ + " is locked)"
                                      : path_ + ": " + std::strerror(errno);
      ::close(descriptor);
      return false;
    }
    descriptor_ = descriptor;
    return true;
  }
  const std::string& Problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
  int descriptor_ = -1;
};

}  // namespace

// What the interface thread and the writing thread have in common. Each holds it by shared_ptr, as
// do the posted reports, so it outlives the HistoryWriter when Finish() had to detach the thread.
// The mutex guards unwritten, finishing and ended; `changed` wakes the writing thread, `idle`
// wakes Finish().
struct HistoryWriter::Shared {
  std::string path;
  Report report;
  std::mutex mutex;
  std::condition_variable changed;
  std::condition_variable idle;
  std::map<uint64_t, PeriodRow> unwritten;
  bool finishing = false;
  bool ended = false;
  // Only the thread that made the writer reads or changes these.
  bool alive = true;
  std::set<Trouble> told;

  std::string PendingPath() const { return path + ".pending"; }

  // Runs in the thread that made the writer, while it lives.
  void Post(const std::shared_ptr<Shared>& self, std::function<void()> work) {
    // The work is queued to the thread of the application object, so the writer must be made in
    // that thread: `alive` and `told` are used there without a lock.
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
      return;
    }
    QMetaObject::invokeMethod(
        application,
        [self, work = std::move(work)] {
          if (self->alive) {
            work();
          }
        },
        Qt::QueuedConnection);
  }

  void Tell(const std::shared_ptr<Shared>& self, Trouble trouble, const std::string& detail) {
    std::fprintf(stderr, "pacequill: the history %s: %s\n",
                 trouble == Trouble::SetAside ? "was damaged and is kept aside as"
                 : trouble == Trouble::Newer  ? "is not written"
                                              : "cannot be written now",
                 detail.c_str());
    Post(self, [self, trouble, detail] {
      // Standard error gets each occurrence, but the report runs once for each kind of trouble, so
      // a record that stays locked does not repeat it at each retry.
      if (self->told.insert(trouble).second && self->report) {
        self->report(trouble, detail);
      }
    });
  }
};

HistoryWriter::HistoryWriter(std::string path, Report report)
    : shared_(std::make_shared<Shared>()) {
  shared_->path = std::move(path);
  shared_->report = std::move(report);
}

HistoryWriter::~HistoryWriter() {
  Finish(std::chrono::seconds(1));
  // Reports still queued at this point find the flag cleared and do nothing, so none reaches an
  // owner that is going away.
  shared_->alive = false;
}

void HistoryWriter::Start() {
  if (thread_.joinable() || shared_->ended) {
    return;
  }
  thread_ = std::thread([shared = shared_] {
    std::unique_ptr<HistoryDatabase> database;
    WriterLock writerLock(shared->path + ".lock");
    bool newer = false;
    bool failed = false;
    Clock::time_point failedAt{};
    // A record of a later version bars writing for the rest of the run, any other failure for 30
    // seconds: after one at second 100, the next try may come at second 130.
    const auto canWrite = [&newer, &failed, &failedAt] {
      return !newer && (!failed || Clock::now() >= failedAt + kRetryAfter);
    };
    for (;;) {
      std::unique_lock<std::mutex> lock(shared->mutex);
      const auto ready = [&shared, &canWrite] {
        return shared->finishing || (!shared->unwritten.empty() && canWrite());
      };
      if (failed && !newer) {
        shared->changed.wait_until(lock, failedAt + kRetryAfter, ready);
      } else {
        shared->changed.wait(lock, ready);
      }
      if (!ready()) {
        continue;
      }
      // When finishing, the thread does not sit out a retry delay: it ends at once and leaves its
      // rows in `unwritten`, from where Finish() puts them into the pending file.
      if (shared->finishing && (shared->unwritten.empty() || !canWrite())) {
        shared->ended = true;
        shared->idle.notify_all();
        return;
      }
      // Written from a copy with the mutex released, so that Submit() on the interface thread does
      // not wait for the disk.
      const std::map<uint64_t, PeriodRow> rows = shared->unwritten;
      lock.unlock();

      // The lock comes before the opening, because opening for writing may set a damaged record
      // aside and marks running rows as interrupted, which must not happen to a record that
      // another copy is writing.
      if (!writerLock.Take()) {
        shared->Tell(shared, Trouble::CannotWrite, writerLock.Problem());
        failed = true;
        failedAt = Clock::now();
      } else if (!database || !database->IsOpen()) {
        database =
            std::make_unique<HistoryDatabase>(shared->path, HistoryDatabase::Access::Write, 2000);
        switch (database->Open()) {
          case HistoryDatabase::Opening::SetAside:
            shared->Tell(shared, Trouble::SetAside, database->SetAsidePath());
            [[fallthrough]];
          case HistoryDatabase::Opening::Ready: {
            // Rows that an earlier run could not write, then the rows that a run which never
            // ended left running.
            std::map<uint64_t, PeriodRow> pending = ReadPending(shared->PendingPath());
            std::vector<PeriodRow> earlier;
            for (const auto& [id, row] : pending) {
              earlier.push_back(row);
            }
            // This comes before the batch below, so that the marking does not touch this run's own
            // running row, and after the pending rows, so that it covers those too. The pending
            // file is removed only when both steps succeeded.
            if ((earlier.empty() || database->Write(earlier)) &&
                database->MarkRunningInterrupted()) {
              std::remove(shared->PendingPath().c_str());
            }
            break;
          }
          case HistoryDatabase::Opening::Newer:
            newer = true;
            shared->Tell(shared, Trouble::Newer, database->Problem());
            break;
          case HistoryDatabase::Opening::Absent:
          case HistoryDatabase::Opening::Failed:
            shared->Tell(shared, Trouble::CannotWrite, database->Problem());
            database.reset();
            failed = true;
            failedAt = Clock::now();
            break;
        }
      }

      if (database && database->IsOpen() && !newer) {
        std::vector<PeriodRow> batch;
        for (const auto& [id, row] : rows) {
          batch.push_back(row);
        }
        if (database->Write(batch)) {
          std::lock_guard<std::mutex> written(shared->mutex);
          for (const auto& [id, row] : rows) {
            const auto now = shared->unwritten.find(id);
            // Submit() may have replaced a row during the write. If it was written with 120
            // seconds and now stands at 130, the two differ and the row stays for the next pass;
            // erasing it by id alone would lose the later state.
            if (now != shared->unwritten.end() && now->second == row) {
              shared->unwritten.erase(now);
            }
          }
        } else {
          shared->Tell(shared, Trouble::CannotWrite, database->Problem());
          if (database->Damaged()) {
            database.reset();  // kept aside and begun anew at the next opening
          }
          failed = true;
          failedAt = Clock::now();
        }
      }
    }
  });
}

void HistoryWriter::Submit(const std::vector<PeriodRow>& rows) {
  if (rows.empty()) {
    return;
  }
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Finish() has saved or is saving what was left, so rows that come later are dropped.
    if (shared_->finishing) {
      return;
    }
    for (const PeriodRow& row : rows) {
      shared_->unwritten[row.id] = row;
    }
  }
  Start();
  shared_->changed.notify_all();
}

// A snapshot; it includes rows that the thread is writing at this moment, since they are erased
// only after the write succeeded.
std::map<uint64_t, PeriodRow> HistoryWriter::Unwritten() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->unwritten;
}

void HistoryWriter::Finish(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  // A second call returns at once, so the destructor adds no further wait after an explicit
  // Finish().
  if (shared_->finishing) {
    return;
  }
  shared_->finishing = true;
  shared_->changed.notify_all();
  if (thread_.joinable()) {
    shared_->idle.wait_for(lock, limit, [this] { return shared_->ended; });
  }
  // What is still unwritten (a locked record, a full disk, no time left) waits in the pending
  // file for the next start; a row written meanwhile is written again then, to the same end.
  if (!shared_->unwritten.empty()) {
    // The file may still hold rows of an earlier run, for instance when another copy held the lock
    // throughout. They are merged in, because the file is replaced as a whole; for the same id
    // this run's state wins.
    std::map<uint64_t, PeriodRow> pending = ReadPending(shared_->PendingPath());
    for (const auto& [id, row] : shared_->unwritten) {
      pending[id] = row;
    }
    std::string contents;
    for (const auto& [id, row] : pending) {
      contents += PendingLine(row);
    }
    if (!MakeOwnerOnlyFolder(FolderOf(shared_->PendingPath())) ||
        !ReplaceFileContents(shared_->PendingPath(), contents, 0600)) {
      std::fprintf(stderr, "pacequill: rows of the history that could not be kept: %zu\n",
                   shared_->unwritten.size());
    }
  }
  // Read under the mutex, then acted on after its release. Joining a thread that has not ended
  // could wait far beyond `limit`, and destroying a std::thread that is neither joined nor
  // detached terminates the program.
  const bool ended = shared_->ended;
  lock.unlock();
  if (thread_.joinable()) {
    if (ended) {
      thread_.join();
    } else {
      thread_.detach();  // held by a record that does not answer; it ends with the process
    }
  }
}
