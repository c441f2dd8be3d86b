// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversion.h"

#include <QCoreApplication>
#include <limits>

#include "Exceptions.h"

namespace {

// 99 lies above both bases, so the caller's one test against the base refuses foreign characters
// and digits of the wrong base alike: 'a' gives 10, which base 16 takes and base 10 refuses.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return 99;
}

[[noreturn]] void Reject(const std::string& text) {
  throw EConvertError(QCoreApplication::translate("Conversion", "'%1' is not a valid integer value")
                          .arg(QString::fromStdString(text))
                          .toStdString());
}

}  // namespace

int32_t StrToInt(const std::string& text) {
  size_t i = 0;
  const size_t end = text.size();
  while (i < end && text[i] == ' ') {
    ++i;
  }
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A text without digits ends here: the empty text, blanks alone, "-" or "0x".
  if (i == end) {
    Reject(text);
  }

  // One past the largest magnitude keeps the running value far from int64 overflow.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 2;
  int64_t magnitude = 0;
  for (; i < end; ++i) {
    const int digit = DigitValue(text[i]);
    if (digit >= base) {
      Reject(text);
    }
    magnitude = magnitude * base + digit;
    // kLimit is 2147483649, so 2147483648 still passes: with a minus sign it is the smallest
    // int32, and without one the range test below refuses it.
    if (magnitude >= kLimit) {
      Reject(text);
    }
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Hexadecimal digits give a magnitude, not a bit pattern: "$FFFFFFFF" is 4294967295 and is
  // refused, not read as -1.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    Reject(text);
  }
  return static_cast<int32_t>(value);
}
