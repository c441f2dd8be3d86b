// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The three numbers that the user enters (work minutes, break minutes, repeats) are taken
// from 1 to 9999. Four digits fill the boxes; 9999 minutes make a period of 599,940 seconds,
// which half a break more and the totals counted second by second leave far from the limit
// of 32-bit arithmetic, and a number below 1 would make a period that never ends.
constexpr int32_t kLeastEnteredNumber = 1;
constexpr int32_t kGreatestEnteredNumber = 9999;

// The text converted as every text is (StrToInt, which throws EConvertError for what is no
// number), then refused with EConvertError "'<text>' is not a number from 1 to 9999" when it
// lies outside the range.
int32_t EnteredNumber(const std::string& text);
