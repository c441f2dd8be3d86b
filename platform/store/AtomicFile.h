// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// Replaces a file's contents so that a crash, a kill or a full disk at any moment leaves
// either the old file or the new one: a temporary file in the same folder is written,
// flushed to the disk and renamed over the old one, and the folder is flushed. The new file
// gets the old one's mode, or `newFileMode` when there was none. A symbolic link stays as it
// is: the file it leads to is replaced so, in that file's own folder. Returns false, leaving
// the old file alone, when any step fails, when the links go round in a loop, or when the
// path leads to anything but a regular file.
bool ReplaceFileContents(const std::string& path, const std::string& contents, mode_t newFileMode);

// The path that a symbolic link leads to at its end, following each link in turn (the
// folders on the way are the kernel's to resolve); the path itself when it is no link or does
// not exist. None when the links go round in a loop or cannot be read.
std::optional<std::string> FinalTarget(const std::string& path);

// Removes the temporary files that a replacement of this file left when it was killed.
void RemoveLeftTemporaries(const std::string& path);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

// Makes the folder and those above it that are missing, readable by the owner only. The
// mode of a folder that exists is left as it is. False when the path is no folder.
bool MakeOwnerOnlyFolder(const std::string& path);
