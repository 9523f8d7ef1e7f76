// The soak's checks find what they are meant to find: a game played by the
// rules passes them, and each planted fault is reported.

#include <gtest/gtest.h>

#include "forms/names.h"
#include "game/status.h"
#include "tests/soak/checked_game.h"

namespace delovar::soak {
namespace {

// Puts the game fixture and its checks under gtest, so each test gets a new game with a ledger
// that has been told of the start.
class Checker : public ::testing::Test, public CheckedGame {
protected:
    // Gives enough cash for every purchase so no test click is refused for money. The status is
    // refreshed after the cash change, before any test compares the panel with the state.
    Checker() {
        begin("Иван", "30", 0.5);
        state().cash = 5000000;  // enough for anything
        refreshStatus(game);
    }

    // Runs only the state invariants on the current game, without the ledger, so a planted change
    // can be checked without a click.
    std::vector<std::string> stateFaults() {
        Faults f;
        checkState(observe(game), f);
        return f.list;
    }
};

// The fresh game is named "kvartirant", so checkFreshGame expects its 10000000 of starting cash.
TEST_F(Checker, AGamePlayedByTheRulesPasses) {
    testing::GameFixture fresh;
    fresh.start("kvartirant");
    Faults f;
    checkFreshGame(observe(fresh.game), f);
    EXPECT_EQ(f.list, std::vector<std::string>{});
    // More than 200 checks must have run; an empty fault list alone could come from checks that
    // never ran.
    EXPECT_GT(f.checked, 200u);
    for (const char* control : {"cmdraboci", "cmdbar", "cmdmotocikl", "cmdvrach", "cmdibmp", "cmd1000vp", "cmd1000p"}) {
        EXPECT_EQ(checkedClick(kMainWindow, control), std::vector<std::string>{}) << control;
        EXPECT_EQ(stateFaults(), std::vector<std::string>{}) << control;
    }
    // A box ticked by hand on what is not owned is the player's business.
    EXPECT_EQ(checkedClick(kMainWindow, "chkcastle"), std::vector<std::string>{});
    // The box on an unowned castle stays ticked, and the state still passes because checkBoxes
    // only asks that owned assets be ticked.
    EXPECT_EQ(main()["chkcastle"].value, 1);
    EXPECT_EQ(stateFaults(), std::vector<std::string>{});
}

// Each case plants one fault in a state that passes the checks and expects a report that names it.
TEST_F(Checker, FindsEachFaultPlantedInTheState) {
    game.click(kMainWindow, "cmdraboci");
    game.click(kMainWindow, "cmdbar");
    game.click(kMainWindow, "cmdvrach");
    // Workers, the bar and the doctor are set up first so the checks for holdings, staff and
    // buttons have owned items to test.
    ASSERT_EQ(stateFaults(), std::vector<std::string>{});

    // Each case pairs a word that must appear in some fault message with a change to the state or
    // to the main window.
    const struct {
        const char* fault;  // a word of the report
        std::function<void(GameState&, WindowModel&)> plant;
    } cases[] = {
        {"nedvizimost", [](GameState& s, WindowModel&) { s.realEstate += 1; }},
        {"normakredita", [](GameState& s, WindowModel&) { s.creditLimit -= 10000; }},
        {"kolzarplat", [](GameState& s, WindowModel&) { s.wageCount = 2; }},
        {"bar.income", [](GameState& s, WindowModel&) { s.businesses[Bar].income += 1; }},
        {"ibm.percent", [](GameState& s, WindowModel&) { s.companies[Ibm].percent = 101; }},
        {"kodak: buyprice", [](GameState& s, WindowModel&) { s.companies[Kodak].value += 10000; }},
        {"sostoyanie", [](GameState& s, WindowModel&) { s.netWorth += 1; }},
        {"procenti", [](GameState& s, WindowModel&) { s.interest += 1; }},
        {"txtbank", [](GameState&, WindowModel& w) { w["txtbank"].text = "1"; }},
        {"txtcenabara", [](GameState&, WindowModel& w) { w["txtcenabara"].text = "1"; }},
        {"bar owned with its box unticked", [](GameState&, WindowModel& w) { w["chkbar"].value = 0; }},
        {"cmdhospital hidden", [](GameState&, WindowModel& w) { w["cmdhospital"].visible = false; }},
        {"cmdup shown without", [](GameState&, WindowModel& w) { w["cmdup"].visible = true; }},
        {"vershina", [](GameState& s, WindowModel&) { s.rank = 5; }},
        {"zdorovie", [](GameState& s, WindowModel&) { s.health = 6; }},
        {"season", [](GameState& s, WindowModel&) { s.seasonName = "Лето"; }},
    };
    // Each case starts from the saved state and window and is restored after, so faults from one
    // plant never reach the next case.
    for (const auto& c : cases) {
        const GameState state = game.state();
        const WindowModel window = main();
        c.plant(game.state(), main());
        // stateFaults is called again only to print the faults if the expectation fails.
        EXPECT_TRUE(mentions(stateFaults(), c.fault)) << c.fault << ": " << ::testing::PrintToString(stateFaults());
        game.state() = state;
        main() = window;
    }
}

// Each tamper changes the observation after the click, before the ledger compares it with the
// observation from before.
TEST_F(Checker, FindsMoneyThatMovedAgainstTheRules) {
    const struct {
        const char* control;
        const char* fault;
        std::function<void(Observation&, Shown&)> tamper;
    } cases[] = {
        {"cmd1000vp", "expected", [](Observation& o, Shown&) { o.state.deposit -= 1; }},
        {"cmd1000p", "expected", [](Observation& o, Shown&) { o.state.cash += 1; }},
        {"cmdraboci", "rashod drifted", [](Observation& o, Shown&) { o.state.expenses += 2; }},
        {"cmdobshestvo", "no business", [](Observation& o, Shown&) { o.state.yearsWaited = 0; }},
        {"cmdrabocisell", "refused but changed", [](Observation& o, Shown&) { o.state.expenses += 1; }},
        {"cmdmicrosoftm", "refused but changed", [](Observation& o, Shown&) { o.windows[0].controls[0].text = "?"; }},
        {"cmd1000vp", "undone, but the game's values changed",
         [](Observation&, Shown& shown) { shown.messages.emplace_back("Слишком много", "…"); }},
        {"cmdexit", "", [](Observation&, Shown&) {}},  // the player's own "Выход" needs no word; last, it ends the game
    };
    for (const auto& c : cases) {
        const GameState state = game.state();
        const WindowModel window = main();
        const auto faults = checkedClick(kMainWindow, c.control, c.tamper);
        // An empty fault word means the click must produce no faults at all.
        if (*c.fault)
            EXPECT_TRUE(mentions(faults, c.fault)) << c.control << ": " << ::testing::PrintToString(faults);
        else
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.control;
        // The state is restored after each case, but the ledger keeps whatever each checked click
        // recorded.
        game.state() = state;
        main() = window;
    }
}

// Calls the ledger directly with a made-up move to the Over phase after an end-of-turn click.
TEST_F(Checker, FindsAGameThatEndsWithoutAWord) {
    const Observation before = observe(game);
    Observation after = before;
    after.phase = Phase::Over;
    const Action season{Action::Kind::Click, std::string(kMainWindow), "cmdendturn"};
    Faults silent;
    // With no message shown, the end of the game must be reported.
    ledger.check(season, before, after, {}, silent);
    EXPECT_TRUE(mentions(silent.list, "without a word")) << ::testing::PrintToString(silent.list);
    Faults told;
    // The same move is accepted once a "Смерть" message was shown.
    ledger.check(season, before, after, {{{"Смерть", "Вы умерли собственной смертью"}}, {}}, told);
    EXPECT_EQ(told.list, std::vector<std::string>{});
}

}  // namespace
}  // namespace delovar::soak
