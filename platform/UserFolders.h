// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The user's own folders, as the XDG base directory rules name them. A path is the file
// system's bytes exactly as the environment or the password database gives it, so a folder
// whose name is not UTF-8 is still found. Empty when there is no such folder: nothing is
// then read from or written to any other place in its stead.

// $HOME when it names a folder by its full path; otherwise (unset, empty or relative) the
// home folder that the password database gives the user.
std::string HomeFolder();

// $XDG_CONFIG_HOME when it is a full path, else ~/.config.
std::string ConfigHome();

// $XDG_DATA_HOME when it is a full path, else ~/.local/share.
std::string DataHome();
