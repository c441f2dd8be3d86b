// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "ClockTexts.h"
#include "SessionState.h"

namespace {

// The remainder that SplitThree leaves in its second argument is not needed here, so it is
// dropped.
std::string ThreePartClockOf(int32_t seconds) {
  int32_t rest = 0;
  return ThreePartClock(SplitThree(seconds, rest));
}

std::string FourPartClockOf(int32_t seconds) {
  int32_t rest = 0;
  return FourPartClock(SplitFour(seconds, rest));
}

struct ClockCase {
  int32_t seconds;
  const char* text;
  // Found by GoogleTest when it prints a parameter, so a failing case shows its seconds instead of
  // raw bytes.
  friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.seconds; }
};

class ThreePartClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ThreePartClockTest, SplitsAndFormats) {
  EXPECT_EQ(ThreePartClockOf(GetParam().seconds), GetParam().text);
}

// Division cuts toward zero, so each part that is not zero carries the sign: -61 is -1 minute and
// -1 second. Hours are padded to two digits but never cut. The lowest value leaves -848 seconds
// after 596523 hours, which is -14 minutes and -8 seconds.
INSTANTIATE_TEST_SUITE_P(Counts, ThreePartClockTest,
                         ::testing::Values(ClockCase{599, "00:09:59"}, ClockCase{3725, "01:02:05"},
                                           ClockCase{359999, "99:59:59"},
                                           ClockCase{360000, "100:00:00"}, ClockCase{0, "00:00:00"},
                                           ClockCase{-1, "00:00:-01"}, ClockCase{-61, "00:-01:-01"},
                                           ClockCase{-3661, "-01:-01:-01"},
                                           ClockCase{INT32_MIN, "-596523:-14:-08"}));

class FourPartClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FourPartClockTest, SplitsAndFormats) {
  EXPECT_EQ(FourPartClockOf(GetParam().seconds), GetParam().text);
}

// Days come first, padded to four digits and growing beyond that: 90061 = 86400 + 3600 + 60 + 1
// gives one of each, and 864000000 gives 10000 days.
INSTANTIATE_TEST_SUITE_P(Counts, FourPartClockTest,
                         ::testing::Values(ClockCase{0, "0000:00:00:00"},
                                           ClockCase{86399, "0000:23:59:59"},
                                           ClockCase{86400, "0001:00:00:00"},
                                           ClockCase{90061, "0001:01:01:01"},
                                           ClockCase{864000000, "10000:00:00:00"},
                                           ClockCase{INT32_MAX, "24855:03:14:07"},
                                           ClockCase{-5 * 86400, "-0005:00:00:00"}));

// The second argument is output only: the 12345 has no effect, and after the call it holds the
// seconds left over, with their sign.
TEST(SplitTest, KeepsTheRunningRemainderAsTheWorkingCopy) {
  int32_t rest = 12345;
  EXPECT_EQ(SplitThree(3725, rest), (ThreeParts{1, 2, 5}));
  EXPECT_EQ(rest, 5);
  EXPECT_EQ(SplitFour(-90061, rest), (FourParts{-1, -1, -1, -1}));
  EXPECT_EQ(rest, -1);
}

TEST(ClockDigitsTest, BonusTimeHasAPlusAndUncutHours) {
  int32_t rest = 0;
  EXPECT_EQ(ClockDigits({SplitThree(599, rest)}), "00:09:59");
  // The second member marks bonus time and adds the plus; left out, as above, it is false.
  EXPECT_EQ(ClockDigits({SplitThree(65, rest), true}), "+00:01:05");
  EXPECT_EQ(ClockDigits({SplitThree(360000, rest), true}), "+100:00:00");
}

TEST(SessionStateTest, CountsKeepTheirSplitsAndWrapInsteadOfOverflowing) {
  SessionState state;
  // One below the maximum, so the first count reaches it and the second wraps to INT32_MIN, with
  // the parts split anew each time.
  state.RestoreTotalWork(INT32_MAX - 1);
  state.CountTotalWorkSecond();
  EXPECT_EQ(FourPartClock(state.TotalWorkParts), "24855:03:14:07");
  state.CountTotalWorkSecond();
  EXPECT_EQ(state.TotalWorkSeconds, INT32_MIN);
  EXPECT_EQ(state.TotalWorkParts, SplitFour(INT32_MIN, state.TotalWorkRest));

  // Setting the seconds directly does not refresh PeriodParts; the count that follows does.
  state.PeriodSeconds = 0;
  state.CountPeriodDown();
  EXPECT_EQ(ThreePartClock(state.PeriodParts), "00:00:-01");
  state.CountPeriodUp();
  state.CountPeriodUp();
  EXPECT_EQ(state.PeriodParts, (ThreeParts{0, 0, 1}));

  EXPECT_EQ(SessionState::PeriodOf(10), 600);
  EXPECT_EQ(SessionState::HalfPeriodOf(3), 90);
  EXPECT_EQ(SessionState::HalfPeriodOf(-3), -90);
  // Minutes times 60 wraps as well: (2^31 - 1) * 60 is 60 short of a multiple of 2^32, which
  // leaves -60, or 0xFFFFFFC4.
  EXPECT_EQ(SessionState::PeriodOf(INT32_MAX), static_cast<int32_t>(0xFFFFFFC4u));
}

}  // namespace
