// The chip bookkeeping: buying, breaking lots, the total and the exchange.

#include <gtest/gtest.h>

#include <map>

#include "casino/chips.h"
#include "core/numbers.h"

namespace delovar::casino {
namespace {

// Packages held, by package size; sizes not named hold none.
using Lots = std::map<int, int>;

Casino holding(const Lots& lots) {
    Casino c;
    for (const auto& [size, count] : lots) addPackages(c, size, count);
    return c;
}

Lots lotsOf(const Casino& c) {
    Lots lots;
    for (std::size_t i = 0; i < kPackages.size(); ++i) {
        EXPECT_EQ(c.lots[i].chips, c.lots[i].count * kPackages[i].size) << kPackages[i].size;
        if (c.lots[i].count) lots[kPackages[i].size] = c.lots[i].count;
    }
    return lots;
}

TEST(Chips, BuyingNeedsTheWholePrice) {
    for (std::size_t row = 0; row < kPackages.size(); ++row) {
        const Package& p = kPackages[row];
        Casino shortOfIt;
        shortOfIt.cash = p.price - 1;
        const Casino before = shortOfIt;
        EXPECT_FALSE(buyPackage(shortOfIt, row)) << p.size;
        EXPECT_EQ(shortOfIt, before) << p.size;

        Casino exact;
        exact.cash = p.price;
        EXPECT_TRUE(buyPackage(exact, row)) << p.size;
        EXPECT_EQ(exact.cash, 0) << p.size;
        EXPECT_EQ(lotsOf(exact), (Lots{{p.size, 1}})) << p.size;
    }
}

TEST(Chips, PurchasePastTheLimitOfChipsIsRefusedWhole) {
    // 32700 chips held: one more 60-chip package would make 32760, a 100 would make 32800.
    Casino c = holding({{100, 327}});
    c.cash = 1000000;
    ASSERT_TRUE(buyPackage(c, *lotIndex(60)));
    EXPECT_EQ(totalChips(c), 32760);
    const Casino before = c;
    EXPECT_THROW(buyPackage(c, *lotIndex(10)), Overflow);   // 10 chips fit in a lot of their own...
    EXPECT_EQ(c, before);                                   // ...but not in the total
    EXPECT_THROW(buyPackage(c, *lotIndex(100)), Overflow);  // past 32767 in the lot itself
    EXPECT_EQ(c, before);
}

TEST(Chips, BreakingLargerLots) {
    const struct {
        int into;
        Lots before, after;
    } cases[] = {
        {10, {{5, 1}, {30, 1}, {100, 1}}, {{5, 1}, {10, 13}}},  // the lone 5-chip package stays
        {10, {{5, 3}}, {{5, 1}, {10, 1}}},
        {10, {{5, 2}, {30, 1}, {50, 1}, {60, 1}, {100, 1}}, {{10, 25}}},
        {10, {{100, 2}, {10, 4}}, {{100, 1}, {10, 14}}},  // one step per lot and call
        {10, {{10, 1}}, {{10, 1}}},
        {10, {}, {}},
        {5, {{10, 1}}, {{5, 2}}},
        {5, {{10, 1}, {30, 1}, {50, 1}, {60, 1}, {100, 1}}, {{5, 50}}},
        {5, {{100, 2}, {10, 2}}, {{100, 1}, {10, 1}, {5, 22}}},
        {5, {{5, 1}}, {{5, 1}}},
    };
    for (const auto& c : cases) {
        Casino casino = holding(c.before);
        const auto total = totalChips(casino);
        c.into == 10 ? breakIntoTens(casino) : breakIntoFives(casino);
        EXPECT_EQ(lotsOf(casino), c.after) << "into " << c.into;
        EXPECT_EQ(totalChips(casino), total) << "into " << c.into;
    }
}

TEST(Chips, ExchangeValueIsFormedWideAndCheckedToThirtyTwoBits) {
    Casino c;
    c.chipCount = 32767;
    c.cash = 2147483647 - 32767 * 2500;
    EXPECT_EQ(exchangeValue(c), 2147483647);
    ++c.cash;
    EXPECT_THROW(exchangeValue(c), Overflow);
    c.chipCount = 0;
    c.cash = 1234;
    EXPECT_EQ(exchangeValue(c), 1234);  // no chips: the cash comes back unchanged
}

}  // namespace
}  // namespace delovar::casino
