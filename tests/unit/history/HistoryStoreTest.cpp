// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the user's days on disk: what is handed over is written, and a damaged record,
// a read-only folder, a full disk, a locked record or a second copy lose nothing of it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "HistoryDatabase.h"
#include "HistoryExport.h"
#include "HistoryWriter.h"
#include "UnprivilegedRun.h"
#include "store/SqliteLibrary.h"

namespace {

using Trouble = HistoryWriter::Trouble;

// Builds one row from its id alone, so two calls with the same arguments compare equal and a test
// can state the expected row again instead of keeping it. Id 1 starts at 1797580800 + 3600 =
// 1797584400, which is 09:00 UTC and, with the offset of 3600 seconds, 10:00 on the user's clock.
// Small ids stay on one day; ids in the hundreds run on for weeks.
PeriodRow Row(uint64_t id, PeriodKind kind, int32_t seconds,
              PeriodEnding ending = PeriodEnding::Finished) {
  // 2026-12-18 at 09:00 UTC, and an hour later for each id.
  const int64_t start = 1797580800 + static_cast<int64_t>(id) * 3600;
  // Start and end carry the same offset, and the end is the start plus the seconds, so the length
  // and the two moments agree in each row made here.
  return {id,     kind, LocalDay({start, 3600}), {start, 3600}, {start + seconds, 3600}, seconds,
          ending, false};
}

// Runs the event loop until the condition holds, for ten seconds at most.
bool Eventually(const std::function<bool()>& condition) {
  // The condition is polled between turns of the event loop, so notices posted to this thread can
  // arrive meanwhile. It runs many times and must have no side effects.
  QElapsedTimer waiting;
  waiting.start();
  while (!condition() && waiting.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Asked once more, so that a condition fulfilled in the very last turn still counts although the
  // time is up.
  return condition();
}

// Binary mode keeps the bytes as they are on disk for comparison. A file that is missing or cannot
// be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class HistoryStoreTest : public ::testing::Test {
 protected:
  // A subfolder that does not exist at first, so the writer has to create it and a test can check
  // the permissions it gets.
  std::string Folder() const { return folder_.path().toStdString() + "/pacequill"; }
  std::string Path() const { return Folder() + "/history.sqlite"; }

  // The record as a reader finds it, by id.
  std::map<uint64_t, PeriodRow> Stored() const {
    // Stays empty when the record does not open as Ready, so an absent or unreadable record looks
    // like one without rows. Tests that expect rows therefore also prove that it could be read.
    std::map<uint64_t, PeriodRow> rows;
    HistoryDatabase database(Path(), HistoryDatabase::Access::Read, 1000);
    if (database.Open() == HistoryDatabase::Opening::Ready) {
      database.EachRow([&rows](const PeriodRow& row) { rows[row.id] = row; });
    }
    return rows;
  }

  // A writer that notes what it tells.
  std::unique_ptr<HistoryWriter> Writer() {
    // All writers made here share one list of notices. A test that uses two in turn and expects
    // one notice also checks that the first writer had nothing to tell.
    return std::make_unique<HistoryWriter>(Path(),
                                           [this](Trouble trouble, const std::string& detail) {
                                             told.push_back({trouble, detail});
                                           });
  }

  // A value that SQLite keeps for the record, read with the library itself.
  int64_t Pragma(const char* statement) const {
    const SqliteLibrary* sqlite = SqliteLibrary::Load();
    sqlite3* database = nullptr;
    // The answer when opening, preparing or stepping fails; a version number that is compared with
    // it will not match.
    int64_t value = -1;
    if (sqlite->open_v2(Path().c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* query = nullptr;
      if (sqlite->prepare_v2(database, statement, -1, &query, nullptr) == SQLITE_OK &&
          sqlite->step(query) == SQLITE_ROW) {
        value = sqlite->column_int64(query, 0);
      }
      sqlite->finalize(query);
    }
    // Done after a failed open too, since SQLite usually hands out a handle even then and it has
    // to be released. Closing or finalizing a null pointer does nothing.
    sqlite->close_v2(database);
    return value;
  }

  // Pairs of the kind of trouble and its detail, in the order they were told. Tests wait for the
  // list to fill before they look at the first entry.
  std::vector<std::pair<Trouble, std::string>> told;
  QTemporaryDir folder_;
};

TEST_F(HistoryStoreTest, EveryRowIsWrittenInItsLatestStateReadableByTheUserOnly) {
  ASSERT_NE(SqliteLibrary::Load(), nullptr);
  auto writer = Writer();
  writer->Submit({Row(1, PeriodKind::Work, 600, PeriodEnding::Running)});
  // Row 1 comes a second time with another length and ending. The id decides, so it replaces the
  // earlier state: four rows handed over leave three stored.
  writer->Submit({Row(1, PeriodKind::Work, 1500), Row(2, PeriodKind::Break, 300)});
  writer->Submit({Row(3, PeriodKind::Bonus, 42, PeriodEnding::Running)});
  writer->Finish(std::chrono::seconds(10));
  EXPECT_TRUE(writer->Unwritten().empty());
  EXPECT_TRUE(told.empty());

  const std::map<uint64_t, PeriodRow> stored = Stored();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored.at(1), Row(1, PeriodKind::Work, 1500));
  EXPECT_EQ(stored.at(2), Row(2, PeriodKind::Break, 300));
  EXPECT_EQ(Pragma("PRAGMA user_version"), HistoryDatabase::kSchemaVersion);
  struct stat status {};
  ASSERT_EQ(stat(Path().c_str(), &status), 0);
  // The mask drops the file type and keeps the permission bits: 0600 lets the owner read and write
  // and gives group and others nothing. The folder needs 0700, because entering it takes the
  // execute bit.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(Folder().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  // The next start finds the row that the last run left running, and says so.
  writer.reset();
  // Made after the first writer is gone, since one copy at a time may write. Row 3 was last handed
  // over as Running, and the new writer turns that into Interrupted, while its own row 4 keeps the
  // ending it came with.
  auto next = Writer();
  next->Submit({Row(4, PeriodKind::Work, 1)});
  next->Finish(std::chrono::seconds(10));
  EXPECT_EQ(Stored().at(3).ending, PeriodEnding::Interrupted);
  EXPECT_EQ(Stored().at(4).ending, PeriodEnding::Finished);
}

// Each case leaves a damaged file where the record was.
struct Damage {
  // Becomes the last part of the test's name, so it may hold no spaces or punctuation.
  const char* name;
  // Called once the writer that made the record has ended, with the path of the finished file.
  std::function<void(const std::string& path)> make;
};

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the fixture.
class DamagedRecordTest : public HistoryStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, IsKeptAsideTheUserToldOnceAndANewOneBegins) {
  {
    // The inner scope ends this writer before the file is damaged, so that nothing it still holds
    // is written over the damage.
    auto writer = Writer();
    writer->Submit({Row(1, PeriodKind::Work, 1500), Row(2, PeriodKind::Break, 300)});
    writer->Finish(std::chrono::seconds(10));
  }
  GetParam().make(Path());
  // Taken after the damage and before the next writer touches the file, as the file set aside has
  // to match these bytes.
  const std::string damaged = ReadFile(Path());

  auto writer = Writer();
  writer->Submit({Row(3, PeriodKind::Work, 60)});
  // Row 4 is handed over after the notice has come, so one row meets the damaged record and the
  // other the new one. Both have to arrive, with a single notice between them.
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  writer->Submit({Row(4, PeriodKind::Work, 61)});
  writer->Finish(std::chrono::seconds(10));
  // One more turn of the loop, so that a second notice still on its way would be counted below.
  QCoreApplication::processEvents();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, Trouble::SetAside);
  const std::string aside = told[0].second;
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The detail is the path of the file set aside.
  EXPECT_EQ(aside.rfind(Path() + ".bad-", 0), 0u) << aside;
  EXPECT_EQ(ReadFile(aside), damaged) << "kept as it was";

  const std::map<uint64_t, PeriodRow> stored = Stored();
  // Rows 1 and 2 went with the damaged file; the new record begins with the two rows handed over
  // since.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored.at(3).seconds, 60);
  EXPECT_EQ(stored.at(4).seconds, 61);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedRecordTest,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const std::string& path) {
                 // A log left beside the file could let SQLite restore pages from it and hide the
                 // damage.
                 std::remove((path + "-wal").c_str());
                 std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
               }},
        // A page of the table overwritten in the middle of a record that is otherwise sound.
        Damage{"APageOverwritten",
               [](const std::string& path) {
                 std::remove((path + "-wal").c_str());
                 std::remove((path + "-shm").c_str());
                 std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
                 // With pages of 4096 bytes this is the second page, after the 8 bytes of a leaf
                 // page's header. Bytes 4104 to 8103 are overwritten, all inside that page, which
                 // ends at 8191. The first page stays whole, so the file still looks like a
                 // database and the damage shows only in its contents.
                 file.seekp(4096 + 8);
                 file << std::string(4000, '\x7f');
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The rows of a copy that cannot write wait in memory, then in the pending file, and the next
// start that can write them does.
TEST_F(HistoryStoreTest, OnlyTheCopyThatHoldsTheLockWritesAndTheOthersRowsWaitForIt) {
  auto first = Writer();
  first->Submit({Row(1, PeriodKind::Work, 1500)});
  // Once its row is written the first copy holds the lock, so the second copy is certain to find
  // it taken.
  ASSERT_TRUE(Eventually([&] { return first->Unwritten().empty(); }));

  // The second copy reports into a list of its own, to tell its notices from those of the first.
  std::vector<std::pair<Trouble, std::string>> secondTold;
  HistoryWriter second(Path(), [&secondTold](Trouble trouble, const std::string& detail) {
    secondTold.push_back({trouble, detail});
  });
  second.Submit({Row(2, PeriodKind::Break, 300)});
  ASSERT_TRUE(Eventually([&] { return !secondTold.empty(); }));
  EXPECT_EQ(secondTold[0].first, Trouble::CannotWrite);
  EXPECT_NE(secondTold[0].second.find("another Pacequill writes it"), std::string::npos);
  EXPECT_EQ(second.Unwritten().size(), 1u);
  second.Finish(std::chrono::seconds(1));
  // Finish has already returned, so the row is not merely late: the second copy left it out of the
  // record.
  EXPECT_EQ(Stored().count(2), 0u) << "written by the copy without the lock";

  first->Submit({Row(3, PeriodKind::Work, 20)});
  first->Finish(std::chrono::seconds(10));
  first.reset();
  // Four rows are expected: 1 and 3 from the first copy, 4 from this one, and 2 from the pending
  // file. The test does not say which copy took row 2 over, only that it is there by now.
  auto later = Writer();
  later->Submit({Row(4, PeriodKind::Work, 1)});
  later->Finish(std::chrono::seconds(10));
  const std::map<uint64_t, PeriodRow> stored = Stored();
  EXPECT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored.at(2), Row(2, PeriodKind::Break, 300));
  // The pending file has to go once its rows are in the record, or they would be taken over again
  // at each start.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path() + ".pending")));
}

TEST_F(HistoryStoreTest, ARecordLockedByAnotherProgramIsWrittenOnceItIsFree) {
  {
    auto writer = Writer();
    writer->Submit({Row(1, PeriodKind::Work, 1500)});
    writer->Finish(std::chrono::seconds(10));
  }
  const SqliteLibrary* sqlite = SqliteLibrary::Load();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite->open_v2(Path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // EXCLUSIVE takes the lock at once, not at the first write, so the writer below meets it from
  // its first attempt.
  ASSERT_EQ(sqlite->exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  auto writer = Writer();
  writer->Submit({Row(2, PeriodKind::Work, 60)});
  // The lock is still held, so the row cannot have been written yet. That Submit came back at all
  // shows it did not wait for the lock.
  EXPECT_EQ(writer->Unwritten().size(), 1u) << "handed over without waiting";
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  EXPECT_EQ(told[0].first, Trouble::CannotWrite);
  sqlite->exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite->close_v2(other);
  writer->Finish(std::chrono::seconds(5));
  writer.reset();

  // Row 2 reaches the record either in the time given to Finish above or by way of this next
  // start. The count of three holds for both.
  auto next = Writer();
  next->Submit({Row(3, PeriodKind::Work, 1)});
  next->Finish(std::chrono::seconds(10));
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(HistoryStoreTest, ARecordWrittenByALaterVersionIsReadAndNeverWritten) {
  {
    auto writer = Writer();
    writer->Submit({Row(1, PeriodKind::Work, 1500)});
    writer->Finish(std::chrono::seconds(10));
  }
  const SqliteLibrary* sqlite = SqliteLibrary::Load();
  sqlite3* later = nullptr;
  ASSERT_EQ(sqlite->open_v2(Path().c_str(), &later, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // Changes nothing but the version number; the rows and the table stay as this version wrote
  // them.
  ASSERT_EQ(sqlite->exec(later, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite->close_v2(later);

  auto writer = Writer();
  writer->Submit({Row(2, PeriodKind::Work, 60)});
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  EXPECT_EQ(told[0].first, Trouble::Newer);
  writer->Finish(std::chrono::seconds(5));
  // One row shows two things: the record could still be opened for reading, as Stored would be
  // empty otherwise, and row 2 was not added to it.
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Pragma("PRAGMA user_version"), 7);
  // The pending file is text in which the seconds stand just before the ending, so row 2 is found
  // as its 60 and its word.
  EXPECT_NE(ReadFile(Path() + ".pending").find("60 finished"), std::string::npos)
      << "kept for a Pacequill that can write it";
}

TEST_F(HistoryStoreTest, APipeWhereTheRecordShouldBeHoldsNothingUp) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
  // Opening a pipe for reading normally blocks until someone opens the other end. Nobody does
  // here, so code that opened it without looking at its type first would hang the test.
  ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
  auto writer = Writer();
  writer->Submit({Row(1, PeriodKind::Work, 60)});
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  EXPECT_EQ(told[0].first, Trouble::CannotWrite);
  EXPECT_NE(told[0].second.find("not a regular file"), std::string::npos);
  std::vector<PeriodRow> rows;
  HistoryDatabase reader(Path(), HistoryDatabase::Access::Read, 100);
  // Reading has to give up as well. Failed, not Absent, because something does stand at that path.
  EXPECT_EQ(reader.Open(), HistoryDatabase::Opening::Failed);
  writer->Finish(std::chrono::seconds(2));
}

// Root may write into any folder, so this runs as an unprivileged user.
TEST_F(HistoryStoreTest, AFolderThatCannotBeWrittenStopsNothingAndTheRowsWaitInMemory) {
  if (RanAsUnprivilegedUser()) {
    return;
  }
  // 0500 lets the owner list and enter the folder but create nothing in it, so neither the record
  // nor a file beside it can be made.
  ASSERT_EQ(mkdir(Folder().c_str(), 0500), 0);
  auto writer = Writer();
  writer->Submit({Row(1, PeriodKind::Work, 60)});
  writer->Submit({Row(2, PeriodKind::Break, 30)});
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  EXPECT_EQ(told[0].first, Trouble::CannotWrite);
  EXPECT_EQ(writer->Unwritten().size(), 2u);
  HistoryDatabase reader(Path(), HistoryDatabase::Access::Read, 100);
  // The failed attempts left no file behind, not even an empty one.
  EXPECT_EQ(reader.Open(), HistoryDatabase::Opening::Absent);

  // Writable again before the end: the pending file keeps them for the next start.
  ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);
  writer->Finish(std::chrono::seconds(2));
  writer.reset();
  auto next = Writer();
  next->Submit({Row(3, PeriodKind::Work, 1)});
  next->Finish(std::chrono::seconds(10));
  EXPECT_EQ(Stored().size(), 3u);
}

// A file system of 1 MiB, filled: only root may mount one, as CI runs the tests.
TEST_F(HistoryStoreTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "mounting a small file system needs root";
  }
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
  const std::string mount = "mount -t tmpfs -o size=1m,mode=0700 pacequill-full " + Folder();
  if (std::system(mount.c_str()) != 0) {
    GTEST_SKIP() << "this machine does not let the tests mount a file system";
  }
  // Unmounts on every way out, including a failed ASSERT. It is declared before the writers and so
  // destroyed after them, when they no longer hold files open in the folder; a mount in use would
  // refuse to go.
  struct Unmount {
    std::string folder;
    ~Unmount() { std::system(("umount " + folder).c_str()); }
  } unmount{Folder()};
  {
    auto writer = Writer();
    writer->Submit({Row(1, PeriodKind::Work, 1500)});
    writer->Finish(std::chrono::seconds(10));
  }
  ASSERT_EQ(Stored().size(), 1u);
  // Fill what is left.
  const std::string filler = Folder() + "/filler";
  {
    std::ofstream fill(filler, std::ios::binary);
    const std::string block(4096, 'f');
    // A write fails when no room is left, and the stream then tests as false and ends the loop.
    // The scope around it closes the file.
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  auto writer = Writer();
  std::vector<PeriodRow> many;
  // Ids 2 to 999 make 998 rows, to be written where the filler has left no room.
  for (uint64_t id = 2; id < 1000; ++id) {
    many.push_back(Row(id, PeriodKind::Work, 60));
  }
  writer->Submit(many);
  ASSERT_TRUE(Eventually([&] { return !told.empty(); }));
  EXPECT_EQ(told[0].first, Trouble::CannotWrite);
  // All 998 still count as unwritten: a batch that fails part of the way must not be taken as
  // partly done.
  EXPECT_EQ(writer->Unwritten().size(), many.size());

  std::remove(filler.c_str());
  writer->Finish(std::chrono::seconds(5));
  writer.reset();
  auto next = Writer();
  next->Submit({Row(5000, PeriodKind::Work, 1)});
  next->Finish(std::chrono::seconds(10));
  // 1 row from before, 998 that waited and the one of this start make 1000. Id 5000 lies clear of
  // the others, so no row replaces another.
  EXPECT_EQ(Stored().size(), 1 + many.size() + 1);
}

TEST_F(HistoryStoreTest, TheExportIsCsvWithTheRunsOwnRowsInTheirPlace) {
  {
    auto writer = Writer();
    writer->Submit({Row(1, PeriodKind::Work, 1500), Row(3, PeriodKind::Bonus, 42)});
    writer->Finish(std::chrono::seconds(10));
  }
  std::string csv;
  std::string problem;
  // The record holds row 3 with 42 seconds and finished. The run's own state of it, 99 seconds and
  // running, has to win in the export.
  const PeriodRow runningNow = Row(3, PeriodKind::Bonus, 99, PeriodEnding::Running);
  ASSERT_TRUE(ExportHistory(
      Path(), 1000, {Row(2, PeriodKind::Break, 300, PeriodEnding::Reset), runningNow},
      [&csv](const std::string& line) {
        csv += line;
        return true;
      },
      problem))
      << problem;
  // Row 2 is not in the record and still comes between 1 and 3, and row 3 appears once. Row 3
  // starts at 12:00:00 local time and its 99 seconds end it at 12:01:39. Lines end in a carriage
  // return and a line feed, the last one too.
  EXPECT_EQ(csv,
            "date,start,end,kind,seconds,ended\r\n"
            "2026-12-18,2026-12-18T10:00:00+01:00,2026-12-18T10:25:00+01:00,work,1500,finished\r\n"
            "2026-12-18,2026-12-18T11:00:00+01:00,2026-12-18T11:05:00+01:00,break,300,reset\r\n"
            "2026-12-18,2026-12-18T12:00:00+01:00,2026-12-18T12:01:39+01:00,bonus,99,running\r\n");

  // Nothing recorded yet: the header alone.
  csv.clear();
  // A record that does not exist is no failure here: the export returns true.
  ASSERT_TRUE(ExportHistory(
      folder_.path().toStdString() + "/none.sqlite", 1000, {},
      [&csv](const std::string& line) {
        csv += line;
        return true;
      },
      problem));
  EXPECT_EQ(csv, "date,start,end,kind,seconds,ended\r\n");
}

}  // namespace
