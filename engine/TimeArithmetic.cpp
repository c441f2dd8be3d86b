// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeArithmetic.h"

namespace {

// Splits counts of seconds into days, hours, minutes and seconds by taking out the largest unit
// first, and adds and multiplies with wrap-around. SplitFour takes the days out and hands the
// remainder to the helper it shares with SplitThree.
constexpr int32_t kDay = TimeUnitSeconds[0];
constexpr int32_t kHour = TimeUnitSeconds[1];
constexpr int32_t kMinute = TimeUnitSeconds[2];
constexpr int32_t kSecond = TimeUnitSeconds[3];

ThreeParts SplitRemainder(int32_t& rest) {
  ThreeParts parts;
  parts.hours = rest / kHour;
  // A count of 3725 leaves 125 here, then 5 after the minutes.
  rest -= parts.hours * kHour;
  parts.minutes = rest / kMinute;
  rest -= parts.minutes * kMinute;
  parts.seconds = rest / kSecond;
  return parts;
}

}  // namespace

ThreeParts SplitThree(int32_t count, int32_t& rest) {
  rest = count;
  return SplitRemainder(rest);
}

FourParts SplitFour(int32_t count, int32_t& rest) {
  rest = count;
  const int32_t days = rest / kDay;
  rest -= days * kDay;
  const ThreeParts clock = SplitRemainder(rest);
  return {days, clock.hours, clock.minutes, clock.seconds};
}

int32_t WrappingAdd(int32_t a, int32_t b) {
  // Unsigned overflow is defined where signed is not: 2147483647 plus 1 gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrappingMultiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
