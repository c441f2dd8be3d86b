// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PeriodLog.h"

// The record of the user's days as CSV (RFC 4180): a header line, then a line for each period
// (date, start, end, kind, seconds, ended), lines ended by CR LF, as spreadsheets read it.
std::string CsvHeader();
std::string CsvLine(const PeriodRow& row);

// Every row of the record at `path` read safely beside a running copy, and then `more` (rows
// that a running program has not written yet, which take the place of the record's rows of
// the same ids), handed to `write` line by line, the header first. A record that does not
// exist yet gives the header alone. A writer's lock is waited for `waitMs` at most. False when
// the record cannot be read, or a line not written; `problem` says why.
bool ExportHistory(const std::string& path, int waitMs, const std::vector<PeriodRow>& more,
                   const std::function<bool(const std::string& line)>& write, std::string& problem);
