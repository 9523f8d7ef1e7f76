#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "finance_game.h"

namespace delovar {
namespace {

using testing::FinanceGame;
using testing::Lines;

// Every button of the bank frame moves exactly its own amount, in its own
// direction, and refreshes the status panel.
TEST(Bank, EveryButtonMovesItsAmount) {
    const struct {
        const char* button;
        std::int32_t loan, deposit, cash;  // changes
    } rows[] = {
        {"cmd1p", 1, 0, 1},
        {"cmd100p", 100, 0, 100},
        {"cmd1000p", 1000, 0, 1000},
        {"cmd10000p", 10000, 0, 10000},
        {"cmd100000p", 100000, 0, 100000},
        {"cmd1000000p", 1000000, 0, 1000000},
        {"cmd1m", -1, 0, -1},
        {"cmd100m", -100, 0, -100},
        {"cmd1000m", -1000, 0, -1000},
        {"cmd10000m", -10000, 0, -10000},
        {"cmd100000m", -100000, 0, -100000},
        {"cmd1000000m", -1000000, 0, -1000000},
        {"cmd1000vp", 0, 1000, -1000},
        {"cmd10000vp", 0, 10000, -10000},
        {"cmd100000vp", 0, 100000, -100000},
        {"cmd1000000vp", 0, 1000000, -1000000},
        {"cmd10000000vp", 0, 10000000, -10000000},
        {"cmd1000vm", 0, -1000, 1000},
        {"cmd10000vm", 0, -10000, 10000},
        {"cmd100000vm", 0, -100000, 100000},
        {"cmd1000000vm", 0, -1000000, 1000000},
        {"cmd10000000vm", 0, -10000000, 10000000},
    };
    for (const auto& row : rows) {
        FinanceGame g;
        GameState& s = g.state();
        s.creditLimit = 50000000;
        s.loan = 20000000;
        s.deposit = 20000000;
        s.cash = 20000000;
        EXPECT_EQ(g.click(row.button), Lines{}) << row.button;
        EXPECT_EQ(s.loan, 20000000 + row.loan) << row.button;
        EXPECT_EQ(s.deposit, 20000000 + row.deposit) << row.button;
        EXPECT_EQ(s.cash, 20000000 + row.cash) << row.button;
        EXPECT_EQ(g.text("txtnalichnie"), decimal(s.cash)) << row.button;
        EXPECT_EQ(g.text("txtprocenti"), decimal(percentOf(s.deposit, 5))) << row.button;
    }
}

// The limit is compared without wrapping: a loan near the top of the
// 32-bit range is not taken for a small one.
TEST(Bank, BorrowingNearTheTopOfTheRangeMeetsTheLimit) {
    FinanceGame g;
    GameState& s = g.state();
    s.creditLimit = std::numeric_limits<std::int32_t>::max();
    s.loan = s.creditLimit - 10;
    const GameState before = s;
    EXPECT_EQ(g.click("cmd100p"), (Lines{"message \"Недадим\" \"Больше мы тебе ничего не дадим вот твоя норма: "
                                         "2147483647\""}));
    EXPECT_EQ(s, before);
}

// Cash that would leave 32 bits undoes the whole action and says so.
TEST(Bank, WithdrawalPastTheCashLimitIsUndone) {
    FinanceGame g;
    GameState& s = g.state();
    s.cash = std::numeric_limits<std::int32_t>::max() - 500;
    s.deposit = 10000;
    const GameState before = s;
    const Lines shown = g.click("cmd1000vm");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("наличные"), std::string::npos) << shown[0];
    EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace delovar
