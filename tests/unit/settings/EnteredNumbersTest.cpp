// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "EnteredNumbers.h"
#include "Exceptions.h"

namespace {

// Runs EnteredNumber over a table of texts, each with the number it must give or the message it
// must be refused with. The test body serves both kinds of row: a returned number is compared with
// the expected one, and an EConvertError with the expected text.
struct EnteredCase {
  const char* text;
  std::optional<int32_t> number;  // nothing: refused
  const char* error;
  friend void PrintTo(const EnteredCase& c, std::ostream* out) { *out << "'" << c.text << "'"; }
};

class EnteredNumberTest : public ::testing::TestWithParam<EnteredCase> {};

TEST_P(EnteredNumberTest, TakesNumbersFromOneTo9999AndNamesTheRangeOtherwise) {
  const EnteredCase& c = GetParam();
  try {
    // A refused text that is accepted after all fails here too, since no number equals an empty
    // optional.
    EXPECT_EQ(EnteredNumber(c.text), c.number);
  } catch (const EConvertError& error) {
    EXPECT_FALSE(c.number) << "refused: " << error.what();
    EXPECT_STREQ(error.what(), c.error);
  }
}

constexpr const char* kTaken = "";

// $270F is 9999 and $2710 is 10000, the last number taken and the first refused. "ten" has a
// message of its own because it is no number at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnteredNumberTest,
    ::testing::Values(
        EnteredCase{"1", 1, kTaken}, EnteredCase{"9999", 9999, kTaken},
        EnteredCase{"007", 7, kTaken}, EnteredCase{"0x10", 16, kTaken},
        EnteredCase{"$270F", 9999, kTaken},
        EnteredCase{"0", std::nullopt, "'0' is not a number from 1 to 9999"},
        EnteredCase{"00", std::nullopt, "'00' is not a number from 1 to 9999"},
        EnteredCase{"-5", std::nullopt, "'-5' is not a number from 1 to 9999"},
        EnteredCase{"10000", std::nullopt, "'10000' is not a number from 1 to 9999"},
        EnteredCase{"$2710", std::nullopt, "'$2710' is not a number from 1 to 9999"},
        EnteredCase{"2147483647", std::nullopt, "'2147483647' is not a number from 1 to 9999"},
        EnteredCase{"-2147483648", std::nullopt, "'-2147483648' is not a number from 1 to 9999"},
        EnteredCase{"ten", std::nullopt, "'ten' is not a valid integer value"}));

}  // namespace
