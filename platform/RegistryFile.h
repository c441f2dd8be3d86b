#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

struct RegistryValue {
  std::string name;  // empty for the key's default value
  uint32_t type = RegNone;
  std::vector<uint8_t> data;  // texts as UTF-16LE with their terminating null, as stored
};

struct RegistryKey {
  std::string path;  // the full path, root included: HKEY_CURRENT_USER\Software\...
  std::vector<RegistryValue> values;
};

// The registry editor's export format, version 5.00: a header line, a [section] per key,
// one value a line ("Name"="text", "Name"=dword:0000000a, "Name"=hex(N):...). Reads UTF-8 or
// UTF-16 files with LF or CRLF line ends, comments and continued hex lines; writes UTF-8.
class RegistryFile {
 public:
  static std::optional<RegistryFile> Parse(const std::string& bytes, std::string* error = nullptr);
  std::string Serialise() const;

  // Names of keys and values are compared without regard to case, as the registry does.
  RegistryKey* FindKey(const std::string& path);
  const RegistryKey* FindKey(const std::string& path) const;
  bool KeyExists(const std::string& path) const;
  // Creates the key and every key above it that is missing; returns the key.
  RegistryKey& CreateKey(const std::string& path);

  static const RegistryValue* FindValue(const RegistryKey& key, const std::string& name);
  static void SetValue(RegistryKey& key, RegistryValue value);

 private:
  std::vector<RegistryKey> keys_;
};

// Texts are kept in UTF-8 in the program and in UTF-16LE in the registry's data.
std::vector<uint8_t> TextData(const std::string& text);
// Numbers are little-endian; shorter data is zero-extended.
std::vector<uint8_t> DwordData(uint32_t number);
uint32_t DwordValue(const std::vector<uint8_t>& data);
std::string TextUpToNull(const std::vector<uint8_t>& data);
bool SameName(const std::string& a, const std::string& b);
