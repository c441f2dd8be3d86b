/*
 * Converts registry export text to keys and values and back. Parse decodes the bytes, splits them
 * into lines and has ParseData turn each value into a type and raw bytes; Serialise writes each
 * value through ValueLine, which picks the most readable form that loses nothing. Values are held
 * as little-endian bytes in memory, with texts as UTF-16, so types the program does not know
 * survive a round trip. Keys and values keep the order in which they were first added.
 */
#include "RegistryFile.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Ignores case through SameName, so "DWORD:" and "Hex:" are recognised too.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

// The whole UTF-16LE units of these bytes; an odd last byte is left out.
std::u16string Utf16Units(const uint8_t* bytes, size_t size) {
  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2) {
    units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  }
  return units;
}

// A byte order mark decides: FF FE means UTF-16LE, EF BB BF is cut off, and anything else is taken
// as UTF-8 already.
std::string DecodeToUtf8(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
      static_cast<uint8_t>(bytes[1]) == 0xFE) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return QString::fromStdU16String(Utf16Units(data + 2, bytes.size() - 2)).toStdString();
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    return bytes.substr(3);
  }
  return bytes;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Text that ends in a line break yields one more, empty line, and empty text yields a single
  // empty line, so the result always has a first line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Reads a quoted text with \\ and \" escapes, starting at the opening quote; `at` ends
// just past the closing quote.
std::optional<std::string> ReadQuoted(const std::string& line, size_t& at) {
  std::string text;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return text;
    }
    // A backslash before any other character stands for itself: \n in a path stays two characters.
    if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '\\' || line[at + 1] == '"')) {
      ++at;
      text += line[at];
    } else {
      text += c;
    }
  }
  return std::nullopt;
}

// The inverse of ReadQuoted: a\b is written as "a\\b".
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + '"';
}

// Reads "01,0a,ff" as the bytes 1, 10 and 255. Blanks around an item are allowed, and an empty
// list gives no bytes.
std::optional<std::vector<uint8_t>> ParseHexBytes(const std::string& list) {
  std::vector<uint8_t> bytes;
  size_t at = 0;
  while (at < list.size()) {
    size_t comma = list.find(',', at);
    if (comma == std::string::npos) {
      comma = list.size();
    }
    const std::string item = Trim(list.substr(at, comma - at));
    at = comma + 1;
    // An empty item is accepted only at the end, after a trailing comma; in the middle it spoils
    // the list.
    if (item.empty() && comma == list.size()) {
      break;
    }
    if (item.empty() || item.size() > 2 ||
        !std::all_of(item.begin(), item.end(), [](char c) { return std::isxdigit(c) != 0; })) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<uint8_t>(std::stoul(item, nullptr, 16)));
  }
  return bytes;
}

std::optional<uint32_t> ParseHexNumber(const std::string& digits, size_t maxDigits) {
  // Checking each digit first keeps stoul from taking a sign or a 0x prefix and from throwing.
  // With at most 8 digits the number fits 32 bits.
  if (digits.empty() || digits.size() > maxDigits ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(c) != 0; })) {
    return std::nullopt;
  }
  return static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
}

// Gives the type and the bytes; the name is left empty for Parse to fill in. Data that fits none
// of the forms gives no value.
std::optional<RegistryValue> ParseData(const std::string& data) {
  RegistryValue value;
  if (!data.empty() && data[0] == '"') {
    size_t at = 0;
    const std::optional<std::string> text = ReadQuoted(data, at);
    // Only blanks may follow the closing quote.
    if (!text || !Trim(data.substr(at)).empty()) {
      return std::nullopt;
    }
    value.type = RegSz;
    value.data = TextData(*text);
    return value;
  }
  if (StartsWith(data, "dword:")) {
    const std::optional<uint32_t> number = ParseHexNumber(Trim(data.substr(6)), 8);
    if (!number) {
      return std::nullopt;
    }
    value.type = RegDword;
    value.data = DwordData(*number);
    return value;
  }
  std::string list;
  if (StartsWith(data, "hex:")) {
    value.type = RegBinary;
    list = data.substr(4);
  } else if (StartsWith(data, "hex(")) {
    const size_t close = data.find("):");
    if (close == std::string::npos) {
      return std::nullopt;
    }
    // The type stands in the brackets in hexadecimal: "hex(2):" gives type 2, and a type the
    // program does not know is kept as it is.
    const std::optional<uint32_t> type = ParseHexNumber(data.substr(4, close - 4), 8);
    if (!type) {
      return std::nullopt;
    }
    value.type = *type;
    list = data.substr(close + 2);
  } else {
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = ParseHexBytes(list);
  if (!bytes) {
    return std::nullopt;
  }
  value.data = std::move(*bytes);
  return value;
}

// A text that a quoted line can hold: whole UTF-16 with one terminating null, no other
// nulls and no line breaks or other control characters.
std::optional<std::string> PlainText(const RegistryValue& value) {
  const auto& data = value.data;
  // The last two bytes must be the terminating null. Data without it, or of odd length, goes out
  // as hex, since the quoted form would add a null on reading.
  if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 1] != 0 ||
      data[data.size() - 2] != 0) {
    return std::nullopt;
  }
  const std::u16string units = Utf16Units(data.data(), data.size() - 2);
  for (const char16_t unit : units) {
    if (unit < 0x20 || unit == 0x7F) {
      return std::nullopt;
    }
  }
  const QString text = QString::fromStdU16String(units);
  // The units must come back unchanged from QString; otherwise a quoted line would alter the
  // stored data.
  if (text.toStdU16String() != units || text.contains(QChar::ReplacementCharacter)) {
    return std::nullopt;
  }
  return text.toStdString();
}

// Writes the bytes separated by commas and folds long lists with a backslash at the line's end,
// which Parse joins again.
std::string HexList(const std::string& prefix, const std::vector<uint8_t>& data) {
  static const char* digits = "0123456789abcdef";
  std::string out = prefix;
  size_t lineLength = prefix.size();
  for (size_t i = 0; i < data.size(); ++i) {
    std::string item{digits[data[i] >> 4], digits[data[i] & 15]};
    if (i + 1 < data.size()) {
      item += ',';
    }
    // A byte with its comma takes three characters, so text stops at column 77 and the backslash
    // takes the next one. The last byte is never moved to a line of its own. A continued line
    // starts at 2 for its indent.
    if (lineLength + item.size() > 77 && i + 1 < data.size()) {
      out += "\\\n  ";
      lineLength = 2;
    }
    out += item;
    lineLength += item.size();
  }
  return out;
}

// Tries the readable forms first. A text that PlainText refuses, or a number that is not four
// bytes long, falls through to the hex form with its type in brackets, which can hold any data.
std::string ValueLine(const RegistryValue& value) {
  const std::string name = value.name.empty() ? "@" : Quoted(value.name);
  if (value.type == RegSz) {
    if (const std::optional<std::string> text = PlainText(value)) {
      return name + "=" + Quoted(*text);
    }
  }
  if (value.type == RegDword && value.data.size() == 4) {
    char number[16];
    // Eight digits, high byte first: the bytes 02 01 00 00 are written as 00000102.
    std::snprintf(number, sizeof number, "%08x", DwordValue(value.data));
    return name + "=dword:" + number;
  }
  if (value.type == RegBinary) {
    return HexList(name + "=hex:", value.data);
  }
  char type[16];
  std::snprintf(type, sizeof type, "%x", value.type);
  return HexList(name + "=hex(" + type + "):", value.data);
}

}  // namespace

// Names differing only in case are the same name, as in the Windows registry. The bytes are
// compared one by one, and the cast is needed because tolower is undefined for negative values.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Low byte first, with a terminating null: "A" becomes 41 00 00 00, and the empty text 00 00.
std::vector<uint8_t> TextData(const std::string& text) {
  std::vector<uint8_t> data;
  for (const char16_t unit : QString::fromStdString(text).toStdU16String()) {
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::string TextUpToNull(const std::vector<uint8_t>& data) {
  std::u16string units = Utf16Units(data.data(), data.size());
  // Without a null, find returns npos, the largest size_t, and min keeps the full length.
  units.resize(std::min(units.size(), units.find(u'\0')));
  return QString::fromStdU16String(units).toStdString();
}

std::vector<uint8_t> DwordData(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
          static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
}

// Missing high bytes count as zero and bytes past the fourth are ignored: 05 alone gives 5.
uint32_t DwordValue(const std::vector<uint8_t>& data) {
  uint32_t number = 0;
  for (size_t i = 0; i < data.size() && i < 4; ++i) {
    number |= uint32_t{data[i]} << (8 * i);
  }
  return number;
}

// Reads the whole file or nothing: the first line that makes no sense ends it, with the reason in
// error if the caller passed one. Thus a damaged file is never taken in part and later written
// back without the rest.
std::optional<RegistryFile> RegistryFile::Parse(const std::string& bytes, std::string* error) {
  auto fail = [error](size_t lineNumber, const char* reason) -> std::optional<RegistryFile> {
    if (error != nullptr) {
      *error = "line " + std::to_string(lineNumber) + ": " + reason;
    }
    return std::nullopt;
  };
  const std::vector<std::string> lines = SplitLines(DecodeToUtf8(bytes));
  if (lines.empty() || Trim(lines[0]) != kHeader) {
    return fail(1, "not a registry file of version 5.00");
  }
  RegistryFile file;
  RegistryKey* current = nullptr;
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t lineNumber = i + 1;
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == ';') {
      continue;
    }
    if (line[0] == '[') {
      // A path starting with a minus sign, which in this format deletes a key, is refused, as are
      // empty brackets.
      if (line.back() != ']' || line.size() < 3 || line[1] == '-') {
        return fail(lineNumber, "a key must be written [path]");
      }
      const std::string path = line.substr(1, line.size() - 2);
      // A key listed twice is one key: values in the second section join those of the first.
      current = file.FindKey(path);
      if (current == nullptr) {
        file.keys_.push_back({path, {}});
        // Adding a key may move all the others in memory, so the pointer is taken from the list
        // again.
        current = &file.keys_.back();
      }
      continue;
    }
    if (line[0] != '"' && line[0] != '@') {
      return fail(lineNumber, "expected a key or a value");
    }
    if (current == nullptr) {
      return fail(lineNumber, "a value before any key");
    }
    std::string name;
    // An @ is the key's default value, kept under the empty name; what follows it starts at index
    // 1. A quoted name moves this index past its closing quote.
    size_t at = 1;
    if (line[0] == '"') {
      at = 0;
      std::optional<std::string> quoted = ReadQuoted(line, at);
      if (!quoted) {
        return fail(lineNumber, "the value's name has no closing quote");
      }
      name = std::move(*quoted);
    }
    const size_t equals = line.find_first_not_of(" \t", at);
    if (equals == std::string::npos || line[equals] != '=') {
      return fail(lineNumber, "expected = after the value's name");
    }
    std::string data = Trim(line.substr(equals + 1));
    // Only hex data continues on the next line, so a backslash that ends anything else is left for
    // ParseData to judge. Each joined line moves i on, while an error still names the line where
    // the value began.
    while (!data.empty() && data.back() == '\\' && StartsWith(data, "hex") &&
           i + 1 < lines.size()) {
      data.pop_back();
      data += Trim(lines[++i]);
    }
    std::optional<RegistryValue> value = ParseData(data);
    if (!value) {
      return fail(lineNumber, "the value's data cannot be read");
    }
    value->name = std::move(name);
    // Of two values with the same name in a key, the later one wins.
    SetValue(*current, std::move(*value));
  }
  return file;
}

std::string RegistryFile::Serialise() const {
  std::string out = std::string(kHeader) + "\n\n";
  for (const RegistryKey& key : keys_) {
    out += "[" + key.path + "]\n";
    for (const RegistryValue& value : key.values) {
      out += ValueLine(value) + "\n";
    }
    out += "\n";
  }
  return out;
}

RegistryKey* RegistryFile::FindKey(const std::string& path) {
  for (RegistryKey& key : keys_) {
    if (SameName(key.path, path)) {
      return &key;
    }
  }
  return nullptr;
}

const RegistryKey* RegistryFile::FindKey(const std::string& path) const {
  // The search changes nothing, so both overloads can share one loop; the result is const again
  // for the caller.
  return const_cast<RegistryFile*>(this)->FindKey(path);
}

// A key also exists when only a key below it has a section. The backslash test keeps
// "Software\Pace" from being found in "Software\Pacequill".
bool RegistryFile::KeyExists(const std::string& path) const {
  return std::any_of(keys_.begin(), keys_.end(), [&path](const RegistryKey& key) {
    return SameName(key.path, path) ||
           (key.path.size() > path.size() && key.path[path.size()] == '\\' &&
            SameName(key.path.substr(0, path.size()), path));
  });
}

RegistryKey& RegistryFile::CreateKey(const std::string& path) {
  // Every key above it, the root excepted, gets a section of its own, as an export has.
  size_t separator = path.find('\\');
  // For HKEY_CURRENT_USER\Software\Pacequill the first round adds HKEY_CURRENT_USER\Software; in
  // the second no backslash is left, so substr takes the whole path and adds the key itself.
  while (separator != std::string::npos) {
    separator = path.find('\\', separator + 1);
    const std::string above = path.substr(0, separator);
    if (FindKey(above) == nullptr) {
      keys_.push_back({above, {}});
    }
  }
  // The reference returned here or below holds only until another key is added.
  if (RegistryKey* key = FindKey(path)) {
    return *key;
  }
  keys_.push_back({path, {}});
  return keys_.back();
}

const RegistryValue* RegistryFile::FindValue(const RegistryKey& key, const std::string& name) {
  for (const RegistryValue& value : key.values) {
    if (SameName(value.name, name)) {
      return &value;
    }
  }
  return nullptr;
}

void RegistryFile::SetValue(RegistryKey& key, RegistryValue value) {
  for (RegistryValue& stored : key.values) {
    if (SameName(stored.name, value.name)) {
      // An overwritten value keeps its place and the spelling of its name: writing "LEFT" over
      // "Left" leaves "Left" in the file.
      value.name = stored.name;
      stored = std::move(value);
      return;
    }
  }
  key.values.push_back(std::move(value));
}
