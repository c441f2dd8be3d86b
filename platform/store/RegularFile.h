// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

enum class RegularFileRead { Missing, Read, NotReadable, TooLarge };

// Reads a regular file of at most `limit` bytes into `contents`. Whatever else the path
// names (a pipe, a device, a socket, a folder) is never opened, and nothing here waits for
// a writer.
RegularFileRead ReadRegularFile(const std::string& path, size_t limit, std::string& contents);
