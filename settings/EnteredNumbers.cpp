// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnteredNumbers.h"

#include "Conversion.h"
#include "Exceptions.h"

int32_t EnteredNumber(const std::string& text) {
  const int32_t number = StrToInt(text);
  if (number < kLeastEnteredNumber || number > kGreatestEnteredNumber) {
    throw EConvertError("'" + text + "' is not a number from " +
                        std::to_string(kLeastEnteredNumber) + " to " +
                        std::to_string(kGreatestEnteredNumber));
  }
  return number;
}
