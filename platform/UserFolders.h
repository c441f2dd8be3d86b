// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The user's own folders, as the XDG base directory rules name them. A path is the file
// system's bytes exactly as the environment or the password database gives it, so a folder
// whose name is not UTF-8 is still found. Empty when there is no such folder: nothing is
// then read from or written to any other place in its stead.

// A value is usable when it is a full path without control characters (a newline, a tab);
// others are ignored, as if unset.

// $HOME when it is usable; otherwise the home folder that the password database gives the
// user.
std::string HomeFolder();

// $XDG_CONFIG_HOME when it is usable, else ~/.config.
std::string ConfigHome();

// $XDG_DATA_HOME when it is usable, else ~/.local/share.
std::string DataHome();
