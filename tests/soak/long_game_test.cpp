// Long and rich games: a whole life of seasons with companies worth more
// than a 32-bit product of 25 could hold, and a game at the edge of 32 bits
// where whatever would not fit is refused whole and nothing is lost.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "finance/finance.h"
#include "forms/names.h"
#include "game/status.h"
#include "tests/soak/checked_game.h"

namespace delovar::soak {
namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
// value × 25 leaves 32 bits above this.
constexpr std::int32_t kLargestValueFor32BitProducts = 85899345;

class LongGame : public CheckedGame {
public:
    // Clicks and expects every check to hold.
    void click(std::string_view window, std::string_view control) {
        const auto faults = checkedClick(window, control);
        ASSERT_EQ(faults, std::vector<std::string>{}) << window << "." << control << " in " << state().year;
        for (const std::string& line : lines) ASSERT_EQ(line.find("Слишком много"), std::string::npos) << line;
    }
    void click(std::string_view control) { click(kMainWindow, control); }
};

TEST(LongGame, ALifeOfSeasonsWithCompaniesPastProductsOf32BitsEndsInTheAccidentAt121) {
    LongGame g;
    g.begin("Иван", "14");
    GameState& s = g.state();
    const auto click = [&g](auto... names) { g.click(names...); };
    s.cash = 400000000;
    s.lifespan = 200;  // only the accident ends this life
    for (std::size_t i = 0; i < s.companies.size(); ++i)
        s.companies[i].value = 90000000 + 1000000 * static_cast<int>(i);
    refreshExchange(g.game);
    refreshStatus(g.game);
    ASSERT_EQ(s.companies[Microsoft].buyPrice, 225000);  // 90,000,000 × 25 / 10,000

    click("cmdvrach");   // health only rises
    click("cmdohrana");  // no street incidents
    for (std::string_view company : kCompanyKeys)
        for (int percent = 0; percent < 10; ++percent) click("cmd" + std::string(company) + "p");

    int seasons = 0;
    while (g.game.mainOpen() && seasons < 1000) {
        click("cmdendturn");
        ++seasons;
        if (!g.game.mainOpen()) break;
        click("et", "cmdok");
        // Now and then a stake changes hands at a price formed from a large value.
        const std::string company(kCompanyKeys[static_cast<std::size_t>(seasons) % kCompanyKeys.size()]);
        if (seasons % 8 == 0 && s.companies[static_cast<std::size_t>(seasons) % kCompanyKeys.size()].value >= 0) {
            click("cmd" + company + "m");
            click("cmd" + company + "p");
        }
        bool pastTheLimit = false;
        for (const Company& c : s.companies) pastTheLimit |= c.value > kLargestValueFor32BitProducts;
        ASSERT_TRUE(pastTheLimit) << "season " << seasons;
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(seasons, (121 - 14) * 4);
    EXPECT_EQ(s.age, 121);
    EXPECT_EQ(g.lines.back(), "open gameover");
    EXPECT_EQ(g.lines[g.lines.size() - 2],
              testing::message("Смерть", "В один прекрасный день вас нечайно сбила машина"));
}

// Each case brings the game to the edge, then one action would pass it:
// the action is refused with "Слишком много" and the game, with its
// windows, is as it was before the action (or before the season step or
// casino visit that the action ended).
TEST(LongGame, AtTheEdgeOf32BitsWhatWouldNotFitIsRefusedWholeAndNothingIsLost) {
    struct Step {
        std::string window;
        std::string control;
    };
    const struct {
        const char* what;
        std::function<void(LongGame&)> setUp;
        std::vector<Step> steps;  // the last one passes the edge
    } cases[] = {
        {"borrowing", [](LongGame& g) { g.state().cash = kMost - 500; }, {{"Delovar", "cmd1000p"}}},
        {"selling a stake",
         [](LongGame& g) {
             g.click("cmdmicrosoftp");
             g.state().cash = kMost - 1000;
         },
         {{"Delovar", "cmdmicrosoftm"}}},
        {"booking a season's income",
         [](LongGame& g) {
             g.click("cmdmicrosoftp");  // 500 a season
             g.state().cash = kMost - 100;
             g.draws({0, 0, 0});  // no doctor, no incident, no change of lifespan
         },
         {{"Delovar", "cmdendturn"}}},
        {"the deposit's yearly interest",
         [](LongGame& g) {
             g.state().seasonNumber = 4;
             g.state().seasonName = "Зима";
             g.state().deposit = 1000000000;
             g.state().cash = kMost - 1000000000 - 10;
             g.draws({0, 0, 0});
         },
         {{"Delovar", "cmdendturn"}}},
        {"the loan's growth after the news",
         [](LongGame& g) {
             g.state().loan = 2100000000;
             g.draws({0, 0, 0});
         },
         {{"Delovar", "cmdendturn"}, {"et", "cmdok"}}},
        {"the cash brought back from the casino",
         [](LongGame& g) {
             g.state().deposit = 100000;
             g.state().cash = kMost - 101000;
             g.draws({0, 0, 0});  // three smiles: 35 chips
         },
         {{"Delovar", "cmdkazino"},
          {"payvhod", "cmdpay"},
          {"kazino", "Command1"},
          {"kazino", "cmdgoloh"},
          {"kazino", "cmdexit"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LongGame g;
        g.begin();
        c.setUp(g);
        refreshStatus(g.game);
        const GameState before = g.state();
        const WindowModel shown = g.main();
        for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) {
            g.click(c.steps[i].window, c.steps[i].control);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const auto faults = g.checkedClick(c.steps.back().window, c.steps.back().control);
        EXPECT_EQ(faults, std::vector<std::string>{});
        ASSERT_FALSE(g.lines.empty());
        EXPECT_TRUE(g.lines.back().starts_with("message \"Слишком много\"")) << g.lines.back();
        EXPECT_TRUE(g.state() == before) << "the values before the step or visit are back";
        EXPECT_TRUE(g.main().controls() == shown.controls()) << "and so is the main window";
        EXPECT_TRUE(g.game.openWindows().empty());

        // The game goes on with what fits.
        g.click("cmd1000vp");
        EXPECT_EQ(g.state().cash, before.cash - 1000);
    }
}

}  // namespace
}  // namespace delovar::soak
