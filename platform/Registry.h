#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "RegistryFile.h"

// The current user's registry, kept in one file: $XDG_CONFIG_HOME/pacequill/user.reg
// (~/.config/pacequill/user.reg when the variable is unset). Keys are paths below
// HKEY_CURRENT_USER. Every write reaches the disk before the call returns; keys and values
// that the program does not know are kept.
class TRegistry {
 public:
  TRegistry();
  explicit TRegistry(std::string filePath);

  static std::string UserFilePath();
  const std::string& FilePath() const { return filePath_; }

  // False when the key is absent and not to be created, or the file cannot be read, or
  // (creating) the key cannot be written.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();

  bool ValueExists(const std::string& name) const;

  // Throw ERegistryException: "Invalid data type for '<name>'" when the value is not of the
  // asked type, "Failed to get data for '<name>'" when it is absent or its data is longer
  // than four bytes, "Failed to set data for '<name>'" when no key is open or the write
  // cannot reach the disk.
  int32_t ReadInteger(const std::string& name) const;
  // Absent or empty data gives the empty text; a text value gives its characters up to the
  // first null.
  std::string ReadString(const std::string& name) const;
  void WriteInteger(const std::string& name, int32_t value);
  void WriteString(const std::string& name, const std::string& value);

  // Set when the file could not be parsed: it was kept aside under this name and the
  // registry was read as empty.
  const std::optional<std::string>& SetAsidePath() const { return setAsidePath_; }

 private:
  enum class FileState { Missing, Read, Unreadable };
  FileState ReadFile();
  bool Persist();
  void WriteValue(RegistryValue value);
  const RegistryValue* Find(const std::string& name) const;

  std::string filePath_;
  RegistryFile file_;
  std::optional<std::string> openKey_;
  std::optional<std::string> setAsidePath_;
};
