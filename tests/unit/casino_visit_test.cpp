// The casino visit on a game whose cash is set directly: the fee's edge,
// buying with too little cash, and actions refused whole when the chips
// would pass their limit.

#include <gtest/gtest.h>

#include "casino/casino_window.h"
#include "game/status.h"
#include "played_game.h"

namespace delovar::casino {
namespace {

using delovar::testing::Lines;
using delovar::testing::message;

// Each test drives one PlayedGame through the casino's windows; the helpers write cash and the
// casino's variables straight into the game, so a test can put the chips a step below their limit
// without playing up to it.
class CasinoVisit : public ::testing::Test {
protected:
    // Enters free of charge through the guards' box.
    void enter(std::int32_t cash) {
        setCash(cash);
        // With chkohrana ticked, cmdohrana on the entrance window closes it and opens kazino
        // without charging, as the assertion checks, so entry works with any cash, zero included.
        game.control("chkohrana").value = 1;
        game.click("cmdkazino");
        ASSERT_EQ(game.click("payvhod", "cmdohrana"), (Lines{"close payvhod", "open kazino"}));
    }
    void setCash(std::int32_t cash) {
        game.state().cash = cash;
        // Refreshing the status makes the text boxes show the new cash; the tests compare
        // cashBox() with the cash, which a stale box would fail.
        refreshStatus(game.game);
    }
    Casino& casino() { return casinoVariables(game.game); }
    const WindowModel& window() { return game.game.window("kazino"); }
    std::string cashBox() { return game.text("txtnalichnie"); }

    testing::PlayedGame game;
};

TEST_F(CasinoVisit, FeeOfFiveHundred) {
    setCash(500);
    game.click("cmdkazino");
    // Exactly 500 is enough: the fee takes it all and the casino starts with 0, which exiting
    // hands back as 0.
    EXPECT_EQ(game.click("payvhod", "cmdpay"), (Lines{"close payvhod", "open kazino"}));
    EXPECT_EQ(casino().cash, 0);
    EXPECT_EQ(game.click("kazino", "cmdexit"), Lines{"close kazino"});
    EXPECT_EQ(game.state().cash, 0);

    setCash(499);
    game.click("cmdkazino");
    // One dollar short is refused with a message, no kazino window opens, and the cash and its box
    // keep 499.
    EXPECT_EQ(game.click("payvhod", "cmdpay"), (Lines{message("Нет", "У вас нет 500$"), "close payvhod"}));
    EXPECT_EQ(game.game.findWindow("kazino"), nullptr);
    EXPECT_EQ(game.state().cash, 499);
    EXPECT_EQ(cashBox(), "499");
    EXPECT_FALSE(game.game.isModal("payvhod"));
}

TEST_F(CasinoVisit, GuardsLetThePlayerInWithNoCash) {
    enter(0);
    EXPECT_EQ(casino().cash, 0);
    EXPECT_EQ(game.click("kazino", "cmdexit"), Lines{"close kazino"});
    EXPECT_EQ(game.state().cash, 0);
}

TEST_F(CasinoVisit, NoPackageForOneShortOfTheCheapest) {
    enter(19999);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(game.click("kazino", "Command" + std::to_string(i)), Lines{}) << i;
    // Comparing the whole Casino with one holding only the cash shows that none of the six package
    // buttons bought anything.
    EXPECT_EQ(casino(), Casino{.cash = 19999});
    EXPECT_EQ(cashBox(), "19999");
    EXPECT_EQ(window()["txtcall"].text, "0");
}

TEST_F(CasinoVisit, PackagePastTheLimitOfChipsIsRefusedWithAMessage) {
    enter(100000);
    casino().cash = 1000000;
    casino().lots[*lotIndex(100)] = {327, 32700};
    // 327 lots of 100 and one of 60 make 32760 chips, the figure txtcall shows; refreshCasino puts
    // the edited lots on the window before the snapshot.
    casino().lots[*lotIndex(60)] = {1, 60};
    refreshCasino(game.game);
    const Casino before = casino();
    const Lines refused = game.click("kazino", "Command2");  // 32770 chips
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].starts_with(R"(message "Слишком много")")) << refused[0];
    EXPECT_EQ(casino(), before);
    EXPECT_EQ(cashBox(), "1000000");
    EXPECT_EQ(window()["txt10call"].text, "0");
    EXPECT_EQ(window()["txtcall"].text, "32760");
}

TEST_F(CasinoVisit, WinPastTheLimitOfChipsUndoesTheWholeSpin) {
    enter(100000);
    casino().lots[*lotIndex(10)] = {3270, 32700};
    // 32700 chips in tens and 65 in fives make 32765; cmds1 then marks 10 of them, leaving the
    // 32755 checked below.
    casino().lots[*lotIndex(5)] = {13, 65};
    game.click("kazino", "cmds1");
    const Casino marked = casino();
    EXPECT_EQ(marked.chipCount, 32755);
    game.draws({0.09});  // field 1: 110 chips would make 32865
    const Lines spin = game.click("kazino", "cmdgo");
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_TRUE(spin[0].starts_with(R"(message "Слишком много")")) << spin[0];
    // Refused whole: the chips, the lots and the stake are back as marked, not as they were before
    // the mark.
    EXPECT_EQ(casino(), marked);
    EXPECT_FALSE(window()["cmds1"].visible);      // the mark stays for another spin
    EXPECT_EQ(window()[kWheelPicture].value, 0);  // and the wheel's number goes back with the rest
}

TEST_F(CasinoVisit, JackpotPastTheLimitOfChipsLeavesTheReelsAsTheyWere) {
    enter(100000);
    // 6553 lots of 5 are 32765 chips, so a jackpot's win does not fit.
    casino().lots[*lotIndex(5)] = {6553, 32765};
    refreshCasino(game.game);
    const Casino before = casino();
    game.draws({0, 0.5, 0.9});
    const Lines pull = game.click("kazino", "cmdgoloh");
    ASSERT_EQ(pull.size(), 1u);
    EXPECT_TRUE(pull[0].starts_with(R"(message "Слишком много")")) << pull[0];
    EXPECT_EQ(casino(), before);
    for (const char* reel : {"picul1", "picnorm2", "picbad3"}) EXPECT_FALSE(window()[reel].visible) << reel;
    for (std::string_view reel : kReelControls) EXPECT_EQ(window()[reel].value, 0) << reel;
}

TEST_F(CasinoVisit, ExchangePastTheLimitOfCashKeepsThePlayerInside) {
    enter(100000);
    // At 2500 a chip, 100 chips add 250000 and pass INT32_MAX by exactly one, so the exchange at
    // exit must be refused.
    casino().cash = 2147483647 - 100 * 2500 + 1;
    casino().lots[*lotIndex(100)] = {1, 100};
    refreshCasino(game.game);
    const Lines leaving = game.click("kazino", "cmdexit");
    ASSERT_EQ(leaving.size(), 1u);
    EXPECT_TRUE(leaving[0].starts_with(R"(message "Слишком много")")) << leaving[0];
    EXPECT_NE(game.game.findWindow("kazino"), nullptr);
    // One chip fewer and the exchange fits exactly.
    game.draws({0.5, 0.5, 0.9});
    game.click("kazino", "cmdgoloh");
    game.click("kazino", "cmdexit");
    // The expected cash is 237500 above the casino's, the worth of 95 chips at 2500, so the pull
    // took 5 chips and won nothing.
    EXPECT_EQ(game.state().cash, 2147483647 - 5 * 2500 + 1);
}

}  // namespace
}  // namespace delovar::casino
