// SPDX-License-Identifier: GPL-3.0-or-later
// How the record of the user's days performs over ten years of periods: fills a record with
// about 100,000 generated rows, then prints how long the History window takes to open over it
// (made, shown and painted, days and weeks), the memory that opening it adds, how long
// today's figures and an export take, and how long a reading waits at most on the interface
// thread while another connection holds the record locked. It prints figures; nothing here
// passes or fails.
//   history-bench [ROWS]        (run it on a display, or with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "HistoryDatabase.h"
#include "HistoryExport.h"
#include "HistoryRecord.h"
#include "HistoryWindow.h"
#include "ResidentMemory.h"
#include "WallClock.h"
#include "store/SqliteLibrary.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A working day of periods as the program writes them: work, a break after each but the
// last, now and then bonus time; weekends shorter.
std::vector<PeriodRow> GeneratedRows(int64_t lastDay, size_t wanted) {
  std::vector<PeriodRow> rows;
  uint64_t id = 1;
  const int32_t offset = 3600;
  for (int64_t day = lastDay - 3652; rows.size() < wanted; ++day) {
    int64_t at = day * 86400 + 8 * 3600 - offset;
    const int periods = Weekday(day) >= 6 ? 4 : 14;
    for (int period = 0; period < periods && rows.size() < wanted; ++period) {
      const PeriodKind kind = period % 2 == 0 ? PeriodKind::Work : PeriodKind::Break;
      const int32_t seconds = kind == PeriodKind::Work ? 25 * 60 : 5 * 60;
      rows.push_back({id++,
                      kind,
                      day,
                      {at, offset},
                      {at + seconds, offset},
                      seconds,
                      PeriodEnding::Finished,
                      false});
      at += seconds;
      if (kind == PeriodKind::Work && period % 6 == 4) {
        rows.push_back({id++,
                        PeriodKind::Bonus,
                        day,
                        {at, offset},
                        {at + 600, offset},
                        600,
                        PeriodEnding::Break,
                        false});
        at += 600;
      }
    }
  }
  return rows;
}

}  // namespace

int main(int argc, char* argv[]) {
  const size_t wanted = argc > 1 ? std::stoul(argv[1]) : 100000;
  QApplication application(argc, argv);
  QTemporaryDir folder;
  const std::string path = folder.filePath("history.sqlite").toStdString();
  const int64_t today = HistoryRecord::Today();

  QElapsedTimer timer;
  timer.start();
  {
    const std::vector<PeriodRow> rows = GeneratedRows(today - 1, wanted);
    HistoryDatabase database(path, HistoryDatabase::Access::Write, 2000);
    if (database.Open() != HistoryDatabase::Opening::Ready || !database.Write(rows)) {
      std::fprintf(stderr, "history-bench: cannot write %s: %s\n", path.c_str(),
                   database.Problem().c_str());
      return 1;
    }
  }
  std::printf("record: %zu rows over ten years written in %lld ms\n", wanted,
              static_cast<long long>(timer.elapsed()));

  // The first opening loads SQLite and the window's code; later ones read again.
  const long before = ResidentKiB();
  std::vector<double> firstOpen;
  std::vector<double> daysOpen;
  std::vector<double> weeksSwitch;
  for (int round = 0; round < 7; ++round) {
    HistoryRecord record(path, nullptr);
    QElapsedTimer opening;
    opening.start();
    auto* window = new THistoryWindow(record, nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
      std::fprintf(stderr, "history-bench: the window was not shown\n");
      return 1;
    }
    QApplication::processEvents();
    (round == 0 ? firstOpen : daysOpen)
        .push_back(static_cast<double>(opening.nsecsElapsed()) / 1e6);
    opening.restart();
    window->WeeksButton->setChecked(true);
    window->repaint();
    weeksSwitch.push_back(static_cast<double>(opening.nsecsElapsed()) / 1e6);
    delete window;
  }
  const long after = ResidentKiB();
  std::printf(
      "window: first opening %.1f ms (SQLite loaded); later openings %.1f ms (median "
      "of %zu); switch to 12 weeks %.1f ms\n",
      firstOpen[0], Median(daysOpen), daysOpen.size(), Median(weeksSwitch));
  std::printf("memory: %ld KiB more after opening the window (%ld -> %ld KiB)\n", after - before,
              before, after);

  {
    HistoryRecord record(path, nullptr);
    std::vector<double> reads;
    for (int round = 0; round < 7; ++round) {
      HistoryRecord fresh(path, nullptr);
      QElapsedTimer reading;
      reading.start();
      bool complete = false;
      fresh.TodaysTotals(&complete);
      reads.push_back(static_cast<double>(reading.nsecsElapsed()) / 1e6);
    }
    std::printf("today's figures: first reading %.2f ms (median of %zu)\n", Median(reads),
                reads.size());
  }

  timer.restart();
  size_t bytes = 0;
  std::string problem;
  FILE* sink = std::fopen("/dev/null", "w");
  ExportHistory(
      path, 2000, {},
      [&bytes, sink](const std::string& line) {
        bytes += line.size();
        return std::fwrite(line.data(), 1, line.size(), sink) == line.size();
      },
      problem);
  std::fclose(sink);
  std::printf("export: %zu bytes in %lld ms\n", bytes, static_cast<long long>(timer.elapsed()));

  // The longest that a reading holds the interface thread: another connection keeps the
  // record locked against everyone, and the reading gives up after its wait.
  {
    const SqliteLibrary* sqlite = SqliteLibrary::Load();
    sqlite3* locker = nullptr;
    sqlite->open_v2(path.c_str(), &locker, SQLITE_OPEN_READWRITE, nullptr);
    sqlite->exec(locker, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                 nullptr);
    HistoryRecord record(path, nullptr);
    std::vector<PeriodRow> rows;
    timer.restart();
    const bool read = record.Rows(today - 13, today, rows, problem);
    std::printf("locked record: a reading %s after %lld ms (%s)\n", read ? "read" : "gave up",
                static_cast<long long>(timer.elapsed()), problem.c_str());
    sqlite->exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite->close_v2(locker);
  }
  return 0;
}
