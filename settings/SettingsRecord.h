// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

class TEdit;
class WindowPlacement;

// What the settings record is loaded into: the main window's placement and the three edit
// boxes; the total of work to date and the first-run marker live in the session state.
struct SettingsControls {
  WindowPlacement& placement;
  TEdit& work;
  TEdit& breaks;
  TEdit& repeats;
};

// Loads the record of the previous run. A key that cannot be opened is a first run and
// nothing is read. A value of the wrong type stops the reads after it; that error is
// returned, for the caller to report once the rest of its start-up has run. A stored total
// to date that start-up does not take in is kept in the session state for the save. A stored
// number that the boxes do not take (no number, or outside the range of EnteredNumber) is
// not loaded: its box keeps its default, a copy of the file is kept aside, and a box says so.
std::exception_ptr LoadSettingsRecord(const SettingsControls& controls);

// Saves the window's placement, the numbers last applied and the total, replacing the
// settings file once. A text in a box that was never applied is not saved: the next start
// would apply it. Everything it writes comes from the window and the session state, so it
// may run any number of times in a run. A value that cannot be written throws
// ERegistryException, and the values after it are not written.
//
// A save that nobody asked for (the periodic one, the last one of a program whose display
// has gone) shows no box: what it has to tell goes to standard error, and the next save that
// may show a box tells it again.
//
// A copy of the program whose record lock (RecordLock::Current) another copy has taken since
// saves nothing: it says so on standard error and, when it may show a box, throws
// ERegistryException.
enum class SaveReporting { InBoxes, Quietly };
void SaveSettingsRecord(WindowPlacement& placement,
                        SaveReporting reporting = SaveReporting::InBoxes);
