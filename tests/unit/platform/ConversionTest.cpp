// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Conversion.h"
#include "Exceptions.h"

namespace {

// Pairs a text with the number it must give, or with nothing when it must be refused.
struct ConversionCase {
  const char* text;
  std::optional<int32_t> value;  // nothing: the conversion fails
  // GoogleTest finds this through the argument's type and prints the text when a case fails, in
  // place of the raw bytes of the struct.
  friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << "'" << c.text << "'"; }
};

class StrToIntTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(StrToIntTest, ConvertsWholeNumbersAndRejectsTheRest) {
  const ConversionCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value) << "'" << c.text << "'";
    return;
  }
  // Caught by hand because the message is checked as well as the type. ADD_FAILURE notes the
  // failure without throwing, so a text that converts is reported and the test ends normally.
  try {
    StrToInt(c.text);
    ADD_FAILURE() << "'" << c.text << "' converted";
  } catch (const EConvertError& error) {
    // The text is quoted exactly as given, spaces included: for "5 " the message begins with '5 '
    // in quotes.
    EXPECT_EQ(error.what(), "'" + std::string(c.text) + "' is not a valid integer value");
  }
}

// Hexadecimal is held to the signed range and does not wrap: $80000000 is 2147483648, one above
// the largest value, and is refused, while -$80000000 is exactly the smallest and converts. Spaces
// may lead but not follow, and a leading tab is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    ::testing::Values(
        ConversionCase{"10", 10}, ConversionCase{"0", 0}, ConversionCase{"00", 0},
        ConversionCase{"007", 7}, ConversionCase{"  25", 25}, ConversionCase{"+5", 5},
        ConversionCase{"-5", -5}, ConversionCase{" -12", -12}, ConversionCase{"$1F", 31},
        ConversionCase{"$ff", 255}, ConversionCase{"x10", 16}, ConversionCase{"X10", 16},
        ConversionCase{"0x1A", 26}, ConversionCase{"0X1a", 26}, ConversionCase{"-$10", -16},
        ConversionCase{"2147483647", INT32_MAX}, ConversionCase{"-2147483648", INT32_MIN},
        ConversionCase{"$7FFFFFFF", INT32_MAX}, ConversionCase{"-$80000000", INT32_MIN},
        ConversionCase{"2147483648", std::nullopt}, ConversionCase{"-2147483649", std::nullopt},
        ConversionCase{"$80000000", std::nullopt},
        ConversionCase{"99999999999999999999999", std::nullopt}, ConversionCase{"", std::nullopt},
        ConversionCase{" ", std::nullopt}, ConversionCase{"-", std::nullopt},
        ConversionCase{"$", std::nullopt}, ConversionCase{"0x", std::nullopt},
        ConversionCase{"5 ", std::nullopt}, ConversionCase{"5a", std::nullopt},
        ConversionCase{"abc", std::nullopt}, ConversionCase{"1.5", std::nullopt},
        ConversionCase{"- 5", std::nullopt}, ConversionCase{"\t5", std::nullopt},
        ConversionCase{"$G", std::nullopt}, ConversionCase{"++5", std::nullopt},
        ConversionCase{"1e3", std::nullopt}));

}  // namespace
