// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryExport.h"

#include <algorithm>
#include <set>

#include "HistoryDatabase.h"

namespace {

// A field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a quote or
// a line break.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    // The quote was added once above and is doubled here: a"b becomes "a""b".
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + '"';
}

}  // namespace

std::string CsvHeader() {
  return "date,start,end,kind,seconds,ended\r\n";
}

std::string CsvLine(const PeriodRow& row) {
  return Field(DateText(row.day)) + ',' + Field(InstantText(row.start)) + ',' +
         Field(InstantText(row.end)) + ',' + Field(KindName(row.kind)) + ',' +
         std::to_string(row.seconds) + ',' + Field(EndingName(row.ending)) + "\r\n";
}

// Merges the rows in more with the record's rows by start time and writes each line as it comes. A
// failure can therefore leave the header and some lines already written.
bool ExportHistory(const std::string& path, int waitMs, const std::vector<PeriodRow>& more,
                   const std::function<bool(const std::string& line)>& write,
                   std::string& problem) {
  if (!write(CsvHeader())) {
    problem = "the export cannot be written";
    return false;
  }
  // A row in more takes the place of the record's row with the same id, which visit skips.
  std::set<uint64_t> replaced;
  for (const PeriodRow& row : more) {
    replaced.insert(row.id);
  }
  std::vector<PeriodRow> rest = more;
  // Rows with equal starts keep the order they were given in.
  std::stable_sort(rest.begin(), rest.end(), [](const PeriodRow& a, const PeriodRow& b) {
    return a.start.utc < b.start.utc;
  });
  auto next = rest.begin();
  bool written = true;
  // The record's rows come in the order they began; the others are laid in between.
  const auto visit = [&](const PeriodRow& row) {
    // EachRow cannot be stopped early, so after a failed write the remaining rows are passed over
    // here.
    if (!written || replaced.count(row.id) != 0) {
      return;
    }
    // With 100 and 300 in more and 200 and 300 in the record, the order is 100, 200, the record's
    // 300, then the other 300.
    for (; written && next != rest.end() && next->start.utc < row.start.utc; ++next) {
      written = write(CsvLine(*next));
    }
    written = written && write(CsvLine(row));
  };
  HistoryDatabase database(path, HistoryDatabase::Access::Read, waitMs);
  // An empty path counts as no record, where Open would fail, so the rows in more are still
  // exported.
  switch (path.empty() ? HistoryDatabase::Opening::Absent : database.Open()) {
    case HistoryDatabase::Opening::Ready:
    case HistoryDatabase::Opening::Newer:
      if (!database.EachRow(visit)) {
        problem = database.Problem();
        return false;
      }
      break;
    case HistoryDatabase::Opening::Absent:
      break;
    case HistoryDatabase::Opening::SetAside:
    case HistoryDatabase::Opening::Failed:
      problem = database.Problem();
      return false;
  }
  // These start no earlier than the last record row written; without a record, they are all of
  // more.
  for (; written && next != rest.end(); ++next) {
    written = write(CsvLine(*next));
  }
  if (!written) {
    problem = "the export cannot be written";
  }
  return written;
}
