// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnteredNumbers.h"
#include <QCoreApplication>

#include "Conversion.h"
#include "Exceptions.h"

// Turns text into a number in two steps, both failing with EConvertError, so one catch covers
// them.
int32_t EnteredNumber(const std::string& text) {
  const int32_t number = StrToInt(text);
  // Both bounds pass: 1 and 9999 are returned, 0 and 10000 throw.
  if (number < kLeastEnteredNumber || number > kGreatestEnteredNumber) {
    throw EConvertError(
        QCoreApplication::translate("EnteredNumbers", "'%1' is not a number from %2 to %3")
            .arg(QString::fromStdString(text))
            .arg(kLeastEnteredNumber)
            .arg(kGreatestEnteredNumber)
            .toStdString());
  }
  return number;
}
