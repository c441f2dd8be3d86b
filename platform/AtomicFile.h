#pragma once

#include <sys/types.h>

#include <string>

// Replaces a file's contents so that a crash, a kill or a full disk at any moment leaves
// either the old file or the new one: a temporary file in the same folder is written,
// flushed to the disk and renamed over the old one, and the folder is flushed. The new file
// gets the old one's mode, or `newFileMode` when there was none. Returns false, leaving the
// old file alone, when any step fails.
bool ReplaceFileContents(const std::string& path, const std::string& contents, mode_t newFileMode);

// Removes the temporary files that a replacement of this file left when it was killed.
void RemoveLeftTemporaries(const std::string& path);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

// Makes the folder and those above it that are missing, readable by the owner only. The
// mode of a folder that exists is left as it is. False when the path is no folder.
bool MakeOwnerOnlyFolder(const std::string& path);
