// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Value types as the registry numbers them.
enum RegistryType : uint32_t {
  RegNone = 0,
  RegSz = 1,
  RegExpandSz = 2,
  RegBinary = 3,
  RegDword = 4,
  RegMultiSz = 7,
  RegQword = 11,
};

// A value as the program's 8-bit registry calls see it. The data of a text type are its
// 8-bit characters with the terminating null, so that a read counts them as those calls do:
// "abc" is four bytes.
struct RegistryValue {
  std::string name;  // empty for the key's default value
  uint32_t type = RegNone;
  std::vector<uint8_t> data;
};

// One key and its values in the order they were first set. Names are compared without
// regard to case, as the registry does.
class RegistryKey {
 public:
  explicit RegistryKey(std::string path) : path_(std::move(path)) {}

  // The full path, root included: HKEY_CURRENT_USER\Software\...
  const std::string& Path() const { return path_; }
  const std::vector<RegistryValue>& Values() const { return values_; }

  const RegistryValue* Find(const std::string& name) const;
  // Replaces the value of that name, keeping its place and the case of its name, or adds it.
  void Set(RegistryValue value);

 private:
  std::string path_;
  std::vector<RegistryValue> values_;
  std::unordered_map<std::string, size_t> index_;  // lower-case name → place in values_
};

// The registry editor's export format, version 5.00: a header line, a [section] per key,
// one value a line ("Name"="text", "Name"=dword:0000000a, "Name"=hex(N):...). Reads UTF-8 or
// UTF-16 files with LF or CRLF line ends, comments and continued hex lines; writes UTF-8.
// Texts in hex(1), hex(2) and hex(7) lines are UTF-16LE, as the registry editor writes
// them. Reading and writing take time in proportion to the file's size.
class RegistryFile {
 public:
  static std::optional<RegistryFile> Parse(std::string_view bytes, std::string* error = nullptr);
  std::string Serialise() const;
  // The bytes that Serialise() gives to all but these values of the key and the section
  // lines of the key and of the keys above it: what a save that writes those values leaves
  // as it was.
  size_t SerialisedSizeBesides(const std::string& keyPath,
                               const std::vector<std::string>& valueNames) const;

  RegistryKey* FindKey(const std::string& path);
  const RegistryKey* FindKey(const std::string& path) const;
  // True for a key that has a section of its own or a key below it.
  bool KeyExists(const std::string& path) const;
  // Creates the key and every key above it that is missing; returns the key.
  RegistryKey& CreateKey(const std::string& path);

 private:
  RegistryKey& AddKey(const std::string& path);

  std::deque<RegistryKey> keys_;                   // in the file's order; stable addresses
  std::unordered_map<std::string, size_t> index_;  // lower-case path → place in keys_
};

// A text's data: its 8-bit characters and the terminating null.
std::vector<uint8_t> TextData(const std::string& text);
// The characters of a text's data up to the first null.
std::string TextUpToNull(const std::vector<uint8_t>& data);
// Numbers are little-endian; shorter data is zero-extended.
std::vector<uint8_t> DwordData(uint32_t number);
uint32_t DwordValue(const std::vector<uint8_t>& data);
