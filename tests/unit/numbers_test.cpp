/*
 * Checks the numeric helpers. Doubles are rounded to whole numbers with halves going to the even
 * neighbour, and percentages are rounded the same way. Stored results are width-checked, throwing
 * Overflow rather than wrapping, and whole numbers are written as plain decimal text.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace delovar {
namespace {

// Only exact halves go to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values just off a
// half, such as 2.5001 or 11.55, round to the nearest whole number.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},      {3.5, 4},   {-0.5, 0},   {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {10.5, 10}, {11.55, 12}, {0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.x), c.expected) << c.x;
}

// Magnitudes far past any 64-bit integer, and NaN, throw Overflow instead of returning a number.
TEST(RoundHalfEven, RefusesWhatNoWholeNumberHolds) {
    EXPECT_THROW(roundHalfEven(1e300), Overflow);
    EXPECT_THROW(roundHalfEven(-1e300), Overflow);
    EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), Overflow);
}

TEST(Percent, InterestOfSmallDeposits) {
    // 10 × 5 / 100 = 0.5 -> 0; 30 -> 1.5 -> 2; 50 -> 2.5 -> 2.
    EXPECT_EQ(percentOf(10, 5), 0);
    EXPECT_EQ(percentOf(30, 5), 2);
    EXPECT_EQ(percentOf(50, 5), 2);
    // 10025 × 6 / 100 = 601.5 rounds to the even 602.
    EXPECT_EQ(percentOf(10025, 6), 602);
}

TEST(Percent, RunningTotalIsRoundedAsAWhole) {
    // 10025 × 6 / 100 = 601.5: an even total gains 602, an odd one 601.
    EXPECT_EQ(addPercent(0, 10025, 6), 602);
    EXPECT_EQ(addPercent(1, 10025, 6), 602);
    EXPECT_EQ(addPercent(1, 1505, 10), 152);  // 1 + 150.5 = 151.5 -> 152
    EXPECT_EQ(addPercent(2, 1505, 10), 152);  // 2 + 150.5 = 152.5 -> 152
}

// Each fit accepts both ends of its width and throws one past either end.
TEST(Widths, StoredResultsAreCheckedNotWrapped) {
    EXPECT_EQ(fit32(2147483647, "x"), 2147483647);
    EXPECT_EQ(fit32(-2147483648LL, "x"), INT32_MIN);
    EXPECT_THROW(fit32(2147483648LL, "x"), Overflow);
    EXPECT_THROW(fit32(-2147483649LL, "x"), Overflow);
    EXPECT_EQ(fit16(-32768, "x"), -32768);
    EXPECT_THROW(fit16(32768, "x"), Overflow);

    std::int32_t cash = 2147483000;
    EXPECT_THROW(add32(cash, 1000, "наличные"), Overflow);
    EXPECT_EQ(cash, 2147483000) << "a refused update leaves the value alone";
    add32(cash, 647, "наличные");
    EXPECT_EQ(cash, INT32_MAX);

    std::int16_t workers = 32767;
    // The Overflow thrown carries the label passed in, here the name of the count, as its value().
    try {
        add16(workers, 1, "рабочих");
        FAIL();
    } catch (const Overflow& o) {
        EXPECT_EQ(o.value(), "рабочих");
    }
}

TEST(Decimal, PlainDigitsWithMinus) {
    EXPECT_EQ(decimal(0), "0");
    EXPECT_EQ(decimal(-500), "-500");
    EXPECT_EQ(decimal(10000000), "10000000");
}

}  // namespace
}  // namespace delovar
