// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Where a bare sound file name is looked for, in order: the user's own sounds in
// $XDG_DATA_HOME/pacequill/sounds, then ours beside the executable's install layout and in
// the installed data folder. Never the working folder, where anyone could plant a file.
std::vector<std::string> SoundFolders();

// The full path of the first folder's file of that name; a name with a folder is taken as
// it is. Empty when no such file exists.
std::string FindSoundFile(const std::string& fileName);

// The playing time of a PCM wave file, from its header.
std::optional<std::chrono::milliseconds> WaveDuration(const std::string& path);
