// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

class TEdit;
class WindowPlacement;

// What the settings record is loaded into and saved from: the main window's placement and
// the three edit boxes; the total of work to date and the first-run marker live in the
// session state.
struct SettingsControls {
  WindowPlacement& placement;
  TEdit& work;
  TEdit& breaks;
  TEdit& repeats;
};

// Loads the record of the previous run. A key that cannot be opened is a first run and
// nothing is read. A value of the wrong type stops the reads after it; that error is
// returned, for the caller to report once the rest of its start-up has run. A stored total
// to date that start-up does not take in is kept in the session state for the save.
std::exception_ptr LoadSettingsRecord(const SettingsControls& controls);

// Saves placement, numbers and total, replacing the settings file once. Everything it
// writes comes from the window, the boxes and the session state, so it may run any number
// of times in a run. A value that cannot be written throws ERegistryException, and the
// values after it are not written.
//
// A save that nobody asked for (the periodic one, the last one of a program whose display
// has gone) shows no box: what it has to tell goes to standard error, and the next save that
// may show a box tells it again.
enum class SaveReporting { InBoxes, Quietly };
void SaveSettingsRecord(const SettingsControls& controls,
                        SaveReporting reporting = SaveReporting::InBoxes);
