// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/RegistryFile.h"

// The current user's registry, kept in one file: $XDG_CONFIG_HOME/pacequill/user.reg
// (~/.config/pacequill/user.reg when the variable is unset). Keys are paths below
// HKEY_CURRENT_USER. Writes go into the record in memory; closing the key replaces the
// file once, so that no kill or crash ever leaves a mix of old and new values. Keys and
// values that the program does not know are kept. A file that is a symbolic link stays one:
// the file it leads to is read and replaced.
class TRegistry {
 public:
  // A record is read when what it holds besides the program's own values takes at most
  // kRecordSizeLimit bytes as a save writes it, and the file itself at most kFileSizeLimit
  // bytes. Anything larger is not a settings record: it is kept aside as one that cannot be
  // read. A save never changes what the first limit counts, and the program's own values
  // stay far below the difference between the two, so a record that was read and saved is
  // always read again; a save that would write a record beyond the limits fails instead.
  static constexpr size_t kRecordSizeLimit = 2 << 20;
  static constexpr size_t kFileSizeLimit = 2 * kRecordSizeLimit;

  TRegistry();
  explicit TRegistry(std::string filePath);

  // The values of the opened key that the program writes at every save; the first limit
  // does not count them.
  void SetOwnValues(std::vector<std::string> names) { ownValues_ = std::move(names); }

  // Empty when the user has no home folder to keep it in: nothing is then read or written.
  static std::string UserFilePath();
  const std::string& FilePath() const { return filePath_; }

  // Opens the key with full access. False when the key is absent and not to be created, or
  // when the file cannot be read or cannot be written (a read-only file or folder, a path
  // that is no folder, anything but a regular file).
  bool OpenKey(const std::string& key, bool canCreate);
  // Replaces the file with the record as created and written since the key was opened, if
  // anything was. When that fails the old file stays whole, and ERegistryException "Failed
  // to set data for '<name>'" names the first value written.
  void CloseKey();

  bool ValueExists(const std::string& name) const;

  // Throw ERegistryException: "Invalid data type for '<name>'" when the value is not of the
  // asked type, "Failed to get data for '<name>'" when it is absent or its data is longer
  // than four bytes, "Failed to set data for '<name>'" when no key is open.
  int32_t ReadInteger(const std::string& name) const;
  // Absent or empty data gives the empty text; a text value gives its characters up to the
  // first null.
  std::string ReadString(const std::string& name) const;
  void WriteInteger(const std::string& name, int32_t value);
  void WriteString(const std::string& name, const std::string& value);

  // Keeps a copy of the file as it is under another name, for the user to look at; the
  // file itself stays. Returns that name; none when no copy could be made.
  std::optional<std::string> KeepCopyAside() const;

  // Set when the file could not be read as a record (damaged, or larger than the limit): it
  // was kept aside under this name and the registry was read as empty.
  const std::optional<std::string>& SetAsidePath() const { return setAsidePath_; }

 private:
  enum class FileState { Missing, Read, Unreadable };
  FileState ReadFile(const std::string& keyPath);
  FileState SetAside();
  // The file that holds the record: where the path's links lead.
  std::string RecordFile() const;
  std::string AsideName() const;
  bool WithinLimits(const std::string& keyPath) const;
  bool CanWrite(bool canCreateFolder) const;
  void WriteValue(RegistryValue value);
  const RegistryValue* Find(const std::string& name) const;

  std::string filePath_;
  std::vector<std::string> ownValues_;
  RegistryFile file_;
  std::optional<std::string> openKey_;
  bool changed_ = false;
  std::optional<std::string> firstUnsavedValue_;
  std::optional<std::string> setAsidePath_;
};
