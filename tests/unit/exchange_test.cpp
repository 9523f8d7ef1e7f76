#include "finance/exchange.h"

#include <gtest/gtest.h>

#include "core/game_state.h"

namespace delovar {
namespace {

TEST(Exchange, DerivedFiguresOfAStake) {
    const struct {
        std::int32_t value, percent, income, sell, buy;
    } cases[] = {
        {5000000, 0, 0, 5000, 12500},  // Microsoft at the start
        {5000000, 1, 500, 5000, 12500},
        {500000, 1, 50, 500, 1250},     // Gramada
        {750000, 1, 75, 750, 1875},     // Creative
        {5000, 1, 0, 5, 12},            // income 0.5 -> 0; 12.5 -> 12
        {-140000, 3, -42, -140, -350},  // a bankrupt company's figures turn negative
        // Past 85,899,345 the product value × 25 leaves 32 bits; the price does not.
        {100000000, 100, 1000000, 100000, 250000},
    };
    for (const auto& c : cases) {
        Company company;
        company.value = c.value;
        company.percent = c.percent;
        recomputeCompany(company);
        EXPECT_EQ(company.income, c.income) << c.value;
        EXPECT_EQ(company.sellPrice, c.sell) << c.value;
        EXPECT_EQ(company.buyPrice, c.buy) << c.value;
    }
}

}  // namespace
}  // namespace delovar
