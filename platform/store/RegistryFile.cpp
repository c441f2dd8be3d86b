// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RegistryFile.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Converts between the text of a registry export and keys with values in memory. Parse goes
// through the lines, lets ParseData decode what follows each equals sign and stores the result in
// the key whose section came last; Serialise writes the keys back in the order they were added.
// Texts are held as 8-bit characters and become UTF-16LE in hex lines. Keys and values each sit in
// a list that keeps their order, beside an index from the lower-cased name to the position, so
// lookups ignore ASCII case while the first spelling is what gets written.
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

// Folds A to Z and leaves other bytes alone, so two names that differ in the case of an accented
// letter stay two names.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The prefix must be given in lower case, since the text alone is folded: "DWORD:1" starts with
// "dword:".
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && LowerCase(text.substr(0, prefix.size())) == prefix;
}

// The whole text as a hexadecimal number of at most that many digits.
template <class Number>
std::optional<Number> HexNumber(std::string_view digits, size_t maxDigits) {
  Number number{};
  const char* end = digits.data() + digits.size();
  // The error code is not looked at: on overflow from_chars still moves past all the digits. The
  // digit limit is what rules overflow out, so it must fit Number: 2 for a byte, 8 for 32 bits. A
  // sign or "0x" stops the conversion early and is refused.
  if (digits.empty() || digits.size() > maxDigits ||
      std::from_chars(digits.data(), end, number, 16).ptr != end) {
    return std::nullopt;
  }
  return number;
}

// ParseData and AppendValueLine both ask this to decide whether hex bytes are UTF-16, so a text
// read from a hex line is written back in the same encoding.
bool IsTextType(uint32_t type) {
  return type == RegSz || type == RegExpandSz || type == RegMultiSz;
}

// UTF-16LE data, as the registry editor writes texts in hex lines, as 8-bit characters.
// An odd last byte is left out.
std::vector<uint8_t> EightBitFromUtf16(const std::vector<uint8_t>& bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  }
  const QByteArray text = QString::fromStdU16String(units).toUtf8();
  return {text.begin(), text.end()};
}

// QString already holds UTF-16 units, so each gives two bytes, low one first: the euro sign,
// U+20AC, becomes AC 20. Nulls inside the data survive because the length is passed along.
std::vector<uint8_t> Utf16FromEightBit(const std::vector<uint8_t>& data) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data.data()),
                                         static_cast<qsizetype>(data.size()));
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(text.size()) * 2);
  for (const QChar unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit.unicode() & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit.unicode() >> 8));
  }
  return bytes;
}

// The casts matter where char is signed: there a byte FF would compare as -1 and not equal 0xFF.
bool IsUtf16(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
         static_cast<uint8_t>(bytes[1]) == 0xFE;
}

// The text of a UTF-16 file as UTF-8.
std::string Utf8FromUtf16File(std::string_view bytes) {
  const std::vector<uint8_t> units(bytes.begin() + 2, bytes.end());
  const std::vector<uint8_t> text = EightBitFromUtf16(units);
  return {text.begin(), text.end()};
}

// Hands out the lines of a text one by one, without their line ends.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    // at_ may equal the size once, so a text that ends in a line break gives one last empty line:
    // "a\n" yields "a" and "". After that at_ is one past the size and the reading ends.
    if (at_ > text_.size()) {
      return false;
    }
    size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) {
      end = text_.size();
    }
    line = text_.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    at_ = end + 1;
    ++number_;
    return true;
  }
  size_t Number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  size_t number_ = 0;
};

// Reads a quoted text with \\ and \" escapes, starting at the opening quote; `at` ends
// just past the closing quote.
std::optional<std::string> ReadQuoted(std::string_view line, size_t& at) {
  std::string text;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return text;
    }
    // A backslash before any other character stands for itself, so a hand-written "C:\new" keeps
    // it.
    if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '\\' || line[at + 1] == '"')) {
      ++at;
      text += line[at];
    } else {
      text += c;
    }
  }
  return std::nullopt;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + '"';
}

// A comma-separated list of one- or two-digit hexadecimal bytes; a trailing comma is allowed.
std::optional<std::vector<uint8_t>> ParseHexBytes(std::string_view list) {
  std::vector<uint8_t> bytes;
  bytes.reserve(list.size() / 3 + 1);
  size_t at = 0;
  while (at < list.size()) {
    size_t comma = list.find(',', at);
    if (comma == std::string_view::npos) {
      comma = list.size();
    }
    const std::string_view item = Trim(list.substr(at, comma - at));
    at = comma + 1;
    // An empty item is accepted at the very end alone: "01,02," gives two bytes, while "01,,02" is
    // refused by HexNumber. An empty list gives no bytes and is valid.
    if (item.empty() && comma == list.size()) {
      break;
    }
    const std::optional<uint8_t> byte = HexNumber<uint8_t>(item, 2);
    if (!byte) {
      return std::nullopt;
    }
    bytes.push_back(*byte);
  }
  return bytes;
}

std::optional<RegistryValue> ParseData(std::string_view data) {
  RegistryValue value;
  if (!data.empty() && data[0] == '"') {
    size_t at = 0;
    const std::optional<std::string> text = ReadQuoted(data, at);
    // Nothing but blanks may follow the closing quote; otherwise the value is refused rather than
    // cut short.
    if (!text || !Trim(data.substr(at)).empty()) {
      return std::nullopt;
    }
    value.type = RegSz;
    value.data = TextData(*text);
    return value;
  }
  if (StartsWith(data, "dword:")) {
    const std::optional<uint32_t> number = HexNumber<uint32_t>(Trim(data.substr(6)), 8);
    if (!number) {
      return std::nullopt;
    }
    value.type = RegDword;
    value.data = DwordData(*number);
    return value;
  }
  std::string_view list;
  if (StartsWith(data, "hex:")) {
    value.type = RegBinary;
    list = data.substr(4);
  } else if (StartsWith(data, "hex(")) {
    // In "hex(2):41,00" the bracket closes at 5, so the type is the one digit from 4 and the list
    // starts at 7. Any type number of up to eight digits is kept, known or not.
    const size_t close = data.find("):");
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    const std::optional<uint32_t> type = HexNumber<uint32_t>(data.substr(4, close - 4), 8);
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
  value.data = IsTextType(value.type) ? EightBitFromUtf16(*bytes) : std::move(*bytes);
  return value;
}

// A text that a quoted line can hold: one terminating null, no other nulls and no line
// breaks or other control characters.
bool IsPlainText(const RegistryValue& value) {
  const auto& data = value.data;
  if (value.type != RegSz || data.empty() || data.back() != 0) {
    return false;
  }
  // A line break inside quotes would end the line when the file is read again, so such texts go
  // into hex lines instead. The check for empty data above is what makes end() - 1 valid.
  return std::none_of(data.begin(), data.end() - 1,
                      [](uint8_t c) { return c < 0x20 || c == 0x7F; });
}

void AppendHexList(std::string& out, std::string_view prefix, const std::vector<uint8_t>& data) {
  static const char* digits = "0123456789abcdef";
  out += prefix;
  size_t lineLength = prefix.size();
  for (size_t i = 0; i < data.size(); ++i) {
    const bool last = i + 1 == data.size();
    const size_t itemLength = last ? 2 : 3;
    // A full item is "xx,", three characters, and 77 leaves room for the backslash. A continued
    // line thus holds (77 - 2) / 3 = 25 bytes. The last byte has no comma and is never moved to a
    // line of its own. The value's name is not counted, so the first line can be longer.
    if (lineLength + itemLength > 77 && !last) {
      out += "\\\n  ";
      lineLength = 2;
    }
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
    if (!last) {
      out += ',';
    }
    lineLength += itemLength;
  }
}

// Picks the shortest form that reads back as the same type. The quoted form leaves out the final
// null, which TextData adds again on reading; a number whose data is not exactly four bytes falls
// through to the hex form with its type, so its length is kept.
void AppendValueLine(std::string& out, const RegistryValue& value) {
  out += value.name.empty() ? "@" : Quoted(value.name);
  out += '=';
  if (IsPlainText(value)) {
    out += Quoted(
        std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1));
  } else if (value.type == RegDword && value.data.size() == 4) {
    char number[16];
    std::snprintf(number, sizeof number, "dword:%08x", DwordValue(value.data));
    out += number;
  } else if (value.type == RegBinary) {
    AppendHexList(out, "hex:", value.data);
  } else {
    char type[24];
    std::snprintf(type, sizeof type, "hex(%x):", value.type);
    AppendHexList(out, type, IsTextType(value.type) ? Utf16FromEightBit(value.data) : value.data);
  }
  out += '\n';
}

}  // namespace

std::vector<uint8_t> TextData(const std::string& text) {
  std::vector<uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return data;
}

std::string TextUpToNull(const std::vector<uint8_t>& data) {
  const auto end = std::find(data.begin(), data.end(), uint8_t{0});
  return {data.begin(), end};
}

// Lowest byte first, whatever the machine's own order: 0x12345678 gives 78 56 34 12, and
// DwordValue puts it together again.
std::vector<uint8_t> DwordData(uint32_t number) {
  return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
          static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
}

uint32_t DwordValue(const std::vector<uint8_t>& data) {
  uint32_t number = 0;
  for (size_t i = 0; i < data.size() && i < 4; ++i) {
    number |= uint32_t{data[i]} << (8 * i);
  }
  return number;
}

const RegistryValue* RegistryKey::Find(const std::string& name) const {
  const auto found = index_.find(LowerCase(name));
  return found == index_.end() ? nullptr : &values_[found->second];
}

void RegistryKey::Set(RegistryValue value) {
  // The index entry is made with the present size, which is the position that push_back then
  // fills; the two must stay together.
  const auto [place, added] = index_.try_emplace(LowerCase(value.name), values_.size());
  if (added) {
    values_.push_back(std::move(value));
    return;
  }
  RegistryValue& stored = values_[place->second];
  // A replaced value keeps its place and the spelling it was first given; type and data are the
  // new ones. When a file names a value twice, the later data wins.
  value.name = std::move(stored.name);
  stored = std::move(value);
}

// One line that cannot be understood refuses the whole file, so no caller gets a record with parts
// silently left out. If error is given, it receives the line number and the reason.
std::optional<RegistryFile> RegistryFile::Parse(std::string_view bytes, std::string* error) {
  auto fail = [error](size_t lineNumber, const char* reason) -> std::optional<RegistryFile> {
    if (error != nullptr) {
      *error = "line " + std::to_string(lineNumber) + ": " + reason;
    }
    return std::nullopt;
  };
  // A UTF-8 file is read where it lies; only a UTF-16 one is converted first.
  const std::string converted = IsUtf16(bytes) ? Utf8FromUtf16File(bytes) : std::string();
  std::string_view text = IsUtf16(bytes) ? std::string_view(converted) : bytes;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
  }
  Lines lines(text);
  std::string_view line;
  if (!lines.Next(line) || Trim(line) != kHeader) {
    return fail(1, "not a registry file of version 5.00");
  }
  RegistryFile file;
  RegistryKey* current = nullptr;
  std::string continued;
  while (lines.Next(line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') {
      continue;
    }
    if (line[0] == '[') {
      // Besides malformed brackets this refuses "[]" and "[-path]", the form that deletes a key on
      // import.
      if (line.back() != ']' || line.size() < 3 || line[1] == '-') {
        return fail(lines.Number(), "a key must be written [path]");
      }
      const std::string path(line.substr(1, line.size() - 2));
      // A section that appears twice, in whatever ASCII case, goes on filling the first key.
      current = file.FindKey(path);
      if (current == nullptr) {
        current = &file.AddKey(path);
      }
      continue;
    }
    if (line[0] != '"' && line[0] != '@') {
      return fail(lines.Number(), "expected a key or a value");
    }
    if (current == nullptr) {
      return fail(lines.Number(), "a value before any key");
    }
    std::string name;
    // For "@", the unnamed default value, the name stays empty and the search for the equals sign
    // starts just behind it.
    size_t at = 1;
    if (line[0] == '"') {
      at = 0;
      std::optional<std::string> quoted = ReadQuoted(line, at);
      if (!quoted) {
        return fail(lines.Number(), "the value's name has no closing quote");
      }
      name = std::move(*quoted);
    }
    const size_t equals = line.find_first_not_of(" \t", at);
    if (equals == std::string_view::npos || line[equals] != '=') {
      return fail(lines.Number(), "expected = after the value's name");
    }
    std::string_view data = Trim(line.substr(equals + 1));
    // Joining continued lines moves the line counter on, so the number of the value's first line
    // is kept for the error.
    const size_t valueLine = lines.Number();
    if (!data.empty() && data.back() == '\\' && StartsWith(data, "hex")) {
      continued.assign(data);
      std::string_view next;
      // Each round swaps the trailing backslash for the next line without its blanks: "hex:01,\"
      // and "  02" become "hex:01,02". If no line is left, the backslash stays and ParseHexBytes
      // refuses it.
      while (!continued.empty() && continued.back() == '\\' && lines.Next(next)) {
        continued.pop_back();
        continued += Trim(next);
      }
      data = continued;
    }
    std::optional<RegistryValue> value = ParseData(data);
    if (!value) {
      return fail(valueLine, "the value's data cannot be read");
    }
    value->name = std::move(name);
    current->Set(std::move(*value));
  }
  return file;
}

std::string RegistryFile::Serialise() const {
  std::string out(kHeader);
  out += "\n\n";
  for (const RegistryKey& key : keys_) {
    out += '[';
    out += key.Path();
    out += "]\n";
    for (const RegistryValue& value : key.Values()) {
      AppendValueLine(out, value);
    }
    out += '\n';
  }
  return out;
}

// Measures what Serialise would write, leaving out the named values of the key and the section
// lines of the key and those above it. CreateKey may add just those sections, so a save does not
// change the result. A change to the layout in Serialise must be made here too.
size_t RegistryFile::SerialisedSizeBesides(const std::string& keyPath,
                                           const std::vector<std::string>& valueNames) const {
  const std::string lowerKeyPath = LowerCase(keyPath);
  std::vector<const RegistryValue*> left;
  if (const RegistryKey* key = FindKey(keyPath)) {
    for (const std::string& name : valueNames) {
      // A name that is not there adds a null, which equals no value's address.
      left.push_back(key->Find(name));
    }
  }
  size_t size = kHeader.size() + 2;
  std::string line;
  for (const RegistryKey& key : keys_) {
    const std::string lowerPath = LowerCase(key.Path());
    // The added backslash keeps a key "A" from counting as above "AB". Values in these keys are
    // still measured unless they were named.
    const bool onTheWay = lowerPath == lowerKeyPath || lowerKeyPath.starts_with(lowerPath + '\\');
    if (!onTheWay) {
      size += key.Path().size() + 4;  // [path], its line end and the blank line after it
    }
    for (const RegistryValue& value : key.Values()) {
      if (std::find(left.begin(), left.end(), &value) == left.end()) {
        line.clear();
        AppendValueLine(line, value);
        size += line.size();
      }
    }
  }
  return size;
}

RegistryKey* RegistryFile::FindKey(const std::string& path) {
  const auto found = index_.find(LowerCase(path));
  return found == index_.end() ? nullptr : &keys_[found->second];
}

const RegistryKey* RegistryFile::FindKey(const std::string& path) const {
  return const_cast<RegistryFile*>(this)->FindKey(path);
}

// A key without a section of its own exists as soon as a deeper one does. The added backslash
// keeps "App" from being found through "Apple".
bool RegistryFile::KeyExists(const std::string& path) const {
  if (FindKey(path) != nullptr) {
    return true;
  }
  const std::string below = LowerCase(path) + '\\';
  return std::any_of(index_.begin(), index_.end(),
                     [&below](const auto& entry) { return entry.first.starts_with(below); });
}

// The path must not be present yet: emplace keeps an old index entry, so a second key of that name
// would be written out but not found.
RegistryKey& RegistryFile::AddKey(const std::string& path) {
  index_.emplace(LowerCase(path), keys_.size());
  return keys_.emplace_back(path);
}

RegistryKey& RegistryFile::CreateKey(const std::string& path) {
  // Every key above it, the root excepted, gets a section of its own, as an export has.
  size_t separator = path.find('\\');
  while (separator != std::string::npos) {
    // For "HKEY_CURRENT_USER\A\B" the first round adds "HKEY_CURRENT_USER\A". The second finds no
    // further backslash, and substr up to npos takes the whole path, so the key itself is added
    // last.
    separator = path.find('\\', separator + 1);
    const std::string above = path.substr(0, separator);
    if (FindKey(above) == nullptr) {
      AddKey(above);
    }
  }
  return *FindKey(path);
}
