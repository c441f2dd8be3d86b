#pragma once

#include <string>

// Replaces a file's contents so that a crash or a full disk at any moment leaves either
// the old file or the new one: a temporary file in the same folder is written, flushed to
// the disk and renamed over the old one. The new file is readable by its owner only.
// Returns false, leaving the old file alone, when any step fails.
bool ReplaceFileContents(const std::string& path, const std::string& contents);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

// Makes the folder and those above it, readable by the owner only where it creates them.
bool MakeOwnerOnlyFolder(const std::string& path);
