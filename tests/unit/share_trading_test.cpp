#include <gtest/gtest.h>

#include <limits>

#include "core/numbers.h"
#include "finance/exchange.h"
#include "finance_game.h"

namespace delovar {
namespace {

using testing::FinanceGame;
using testing::Lines;

const std::string kBankrupt = "message \"Банкрот\" \"Эта компания банкрот, у неё нельзя покупать акции\"";
const std::string kFullStake = "message \"У вас уже есть\" \"У вас 100% акций, больше их быть не может\"";
const std::string kNoCash = "message \"Нет денег\" \"Нет наличных\"";

// Values move only at season ends; the tests put a company where they need
// it and recompute the grid as a loaded game would.
void setCompany(FinanceGame& g, CompanyId id, std::int32_t value, std::int32_t percent) {
    g.company(id).value = value;
    g.company(id).percent = percent;
    refreshExchange(g.game);
}

TEST(ShareTrading, HundredthPurchaseSucceedsAndTheNextIsRefused) {
    FinanceGame g;
    g.state().cash = 1000000;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g.click("cmdgramadap"), Lines{}) << "purchase " << i + 1;
    EXPECT_EQ(g.company(Gramada).percent, 100);
    EXPECT_EQ(g.company(Gramada).income, 5000);
    EXPECT_EQ(g.state().income, 5000);
    EXPECT_EQ(g.state().cash, 1000000 - 100 * 1250);
    EXPECT_EQ(g.text("txtprgramada"), "100");

    const GameState before = g.state();
    EXPECT_EQ(g.click("cmdgramadap"), Lines{kFullStake});
    EXPECT_EQ(g.state(), before);
}

// The checks of a purchase run in the order bankrupt, full stake, cash.
TEST(ShareTrading, PurchaseChecksInOrder) {
    const struct {
        std::int32_t value, percent, cash;
        Lines shown;
    } cases[] = {
        {-1, 100, 0, {kBankrupt}},      {-140000, 3, 1000000, {kBankrupt}},
        {500000, 100, 0, {kFullStake}}, {500000, 0, 1249, {kNoCash}},
        {500000, 0, 1250, {}},          {0, 5, 0, {}},  // worth exactly 0 is not bankrupt, and 1% costs 0
    };
    for (const auto& c : cases) {
        FinanceGame g;
        setCompany(g, Gramada, c.value, c.percent);
        g.state().cash = c.cash;
        const GameState before = g.state();
        EXPECT_EQ(g.click("cmdgramadap"), c.shown) << c.value << " " << c.percent << " " << c.cash;
        if (c.shown.empty())
            EXPECT_EQ(g.company(Gramada).percent, c.percent + 1) << c.value;
        else
            EXPECT_EQ(g.state(), before) << c.value;
    }
}

// A bankrupt company's stake still sells: the price is negative and takes
// the cash below zero; the remaining stake's income is negative.
TEST(ShareTrading, BankruptStakeSellsAtANegativePrice) {
    FinanceGame g;
    setCompany(g, Gramada, -140000, 3);
    g.state().cash = 100;
    g.state().income = -42;  // what the stake brings
    EXPECT_EQ(g.click("cmdgramadam"), Lines{});
    EXPECT_EQ(g.state().cash, -40);
    EXPECT_EQ(g.company(Gramada).percent, 2);
    EXPECT_EQ(g.company(Gramada).income, -28);
    EXPECT_EQ(g.state().income, -28);
    EXPECT_EQ(g.text("txtprodazaakciigramada"), "-140");
    EXPECT_EQ(g.text("txtdahodgramada"), "-28");
    EXPECT_EQ(g.text("txtnalichnie"), "-40");
}

// Halves of a unit go to the even neighbour: in the stake's income, and in
// what a sale takes off `dohod` (the whole difference is rounded).
TEST(ShareTrading, HalfUnitsOfIncomeRoundToEven) {
    {
        FinanceGame g;  // 0.5 -> 0, then 1.0
        setCompany(g, Gramada, 5000, 0);
        g.click("cmdgramadap");
        EXPECT_EQ(g.company(Gramada).income, 0);
        EXPECT_EQ(g.state().income, 0);
        g.click("cmdgramadap");
        EXPECT_EQ(g.company(Gramada).income, 1);
        EXPECT_EQ(g.state().income, 1);
    }
    const struct {
        std::int32_t income, expected;
    } sales[] = {
        {11, 8},   // 11 - 5 / 2 = 8.5 -> 8
        {12, 10},  // 12 - 2.5 = 9.5 -> 10
    };
    for (const auto& sale : sales) {
        FinanceGame g;
        setCompany(g, Gramada, 25000, 2);  // income 5
        g.state().income = sale.income;
        g.click("cmdgramadam");
        EXPECT_EQ(g.state().income, sale.expected) << sale.income;
        EXPECT_EQ(g.company(Gramada).income, 2) << sale.income;  // 2.5 -> 2
    }
}

TEST(ShareIncome, TakenOutAndPutBackInCompanyOrder) {
    FinanceGame g;
    setCompany(g, Microsoft, 5000000, 3);  // 1500
    setCompany(g, Gramada, -140000, 1);    // -14
    g.state().income = 20000;
    removeShareIncome(g.game);
    EXPECT_EQ(g.state().income, 20000 - 1500 + 14);
    addShareIncome(g.game);
    EXPECT_EQ(g.state().income, 20000);
}

// Every single addition must fit 32 bits, not only the final sum.
TEST(ShareIncome, EachAdditionIsChecked) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    FinanceGame g;
    g.company(Microsoft).income = 100;
    g.company(Ibm).income = -200;
    g.state().income = kMax - 50;
    EXPECT_THROW(addShareIncome(g.game), Overflow);

    g.state().income = std::numeric_limits<std::int32_t>::min() + 50;
    EXPECT_THROW(removeShareIncome(g.game), Overflow);

    g.state().income = kMax - 150;
    addShareIncome(g.game);
    EXPECT_EQ(g.state().income, kMax - 250);
}

}  // namespace
}  // namespace delovar
