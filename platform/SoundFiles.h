#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Where a bare sound file name is looked for, in order.
std::vector<std::string> SoundFolders();

// The full path of the first folder's file of that name; a name with a folder is taken as
// it is. Empty when no such file exists.
std::string FindSoundFile(const std::string& fileName);

// The playing time of a PCM wave file, from its header.
std::optional<std::chrono::milliseconds> WaveDuration(const std::string& path);
