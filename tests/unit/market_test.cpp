#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/numbers.h"
#include "finance/exchange.h"
#include "finance/market.h"
#include "finance_game.h"

namespace delovar {
namespace {

using testing::FinanceGame;
using testing::Lines;

// A game in the middle of a season step: the results window open and
// `stroka` back at 0, as the step leaves them before the news draws.
void openSeasonResults(FinanceGame& g) {
    g.game.openWindow("et", Modality::Modal);
    g.state().newsLine = 0;
}

// The lines of the results window, up to the last one written.
Lines newsLines(FinanceGame& g) {
    Lines lines;
    for (int i = 0; i < 7; ++i) lines.push_back(g.game.window("et")["t(" + std::to_string(i) + ")"].text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::map<CompanyId, int> troubles(const GameState& s) {
    std::map<CompanyId, int> found;
    for (std::size_t i = 0; i < s.companies.size(); ++i)
        if (s.companies[i].trouble != 0) found[static_cast<CompanyId>(i)] = s.companies[i].trouble;
    return found;
}

// Queues a uniform value that U × 150 rounds to `draw`.
void queueNewsDraw(FinanceGame& g, int draw) { g.random.queue(draw / 150.0); }

TEST(NewsDraw, OneDrawWritesEveryMatchingCell) {
    const struct {
        double u;
        int newsDraw;
        Lines lines;
        std::map<CompanyId, int> troubles;
    } cases[] = {
        {0.0, 0, {}, {}},
        {12 / 150.0, 12, {}, {}},
        {40 / 150.0, 40, {}, {}},
        {45 / 150.0, 45, {}, {}},
        {13 / 150.0,
         13,
         {"NTT - Похоже у этой компании неприятности", "CocaCola - Цены на акции резко упали"},
         {{Ntt, 4}, {CocaCola, 2}}},
        {43 / 150.0,
         43,
         {"RussianOIL - Цены на акции снижаются", "CocaCola - Цены на акции снижаются"},
         {{Oil, 1}, {CocaCola, 1}}},
        {90 / 150.0,
         90,
         {"Misumi - Похоже у этой компании неприятности", "Misumi - Цены на акции снижаются"},
         {{Misumi, 1}}},
        {53 / 150.0,
         53,
         {"RussianOIL - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
         {{Oil, 5}}},
        {106 / 150.0, 106, {"Gramada - Акции дешевеют"}, {{Gramada, 3}}},
        // 149.5 lies halfway and goes to the even 150: Creative's worst news.
        {149.5 / 150.0,
         150,
         {"Creative - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
         {{Creative, 5}}},
        // 0.5 goes to the even 0: no news.
        {0.5 / 150.0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        FinanceGame g;
        openSeasonResults(g);
        g.random.queue(c.u);
        drawNews(g.game);
        EXPECT_EQ(g.state().newsDraw, c.newsDraw) << c.newsDraw;
        EXPECT_EQ(newsLines(g), c.lines) << c.newsDraw;
        EXPECT_EQ(g.state().newsLine, static_cast<int>(c.lines.size())) << c.newsDraw;
        EXPECT_EQ(troubles(g.state()), c.troubles) << c.newsDraw;
    }
}

// Every draw from 0 to 150 has one line of news, except three that belong
// to two cells and four that belong to none.
TEST(NewsDraw, EveryDrawValueHitsItsCells) {
    FinanceGame g;
    openSeasonResults(g);
    for (int draw = 0; draw <= 150; ++draw) {
        g.state().newsLine = 0;
        g.random.queue(draw == 150 ? 149.5 / 150.0 : draw / 150.0);
        drawNews(g.game);
        ASSERT_EQ(g.state().newsDraw, draw);
        const int expected = draw == 13 || draw == 43 || draw == 90                ? 2
                             : draw == 0 || draw == 12 || draw == 40 || draw == 45 ? 0
                                                                                   : 1;
        EXPECT_EQ(g.state().newsLine, expected) << "draw " << draw;
    }
}

// A company keeps the severity of its last news of the season, not the
// worst, and the lines follow one another.
TEST(NewsDraw, ThreeDrawsOfASeason) {
    FinanceGame g;
    openSeasonResults(g);
    queueNewsDraw(g, 53);  // RussianOIL 5
    queueNewsDraw(g, 22);  // RussianOIL 2
    queueNewsDraw(g, 21);  // RussianOIL 3
    for (int i = 0; i < 3; ++i) drawNews(g.game);
    EXPECT_EQ(newsLines(g),
              (Lines{"RussianOIL - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию",
                     "RussianOIL - Цены на акции резко упали", "RussianOIL - Акции дешевеют"}));
    EXPECT_EQ(troubles(g.state()), (std::map<CompanyId, int>{{Oil, 3}}));
    EXPECT_EQ(g.state().newsDraw, 21);

    // The most a season can write: two lines per draw.
    g.state().newsLine = 0;
    queueNewsDraw(g, 90);
    queueNewsDraw(g, 13);
    queueNewsDraw(g, 43);
    for (int i = 0; i < 3; ++i) drawNews(g.game);
    EXPECT_EQ(g.state().newsLine, 6);
    EXPECT_EQ(newsLines(g).size(), 6u);
    EXPECT_EQ(newsLines(g)[5], "CocaCola - Цены на акции снижаются");
    EXPECT_EQ(troubles(g.state()), (std::map<CompanyId, int>{{Oil, 1}, {Ntt, 4}, {CocaCola, 1}, {Misumi, 1}}));
}

class ValueMove : public ::testing::Test {
protected:
    // One draw per company, in company order.
    void move(const std::array<double, 10>& draws) {
        for (double r : draws) g.random.queue(r);
        moveMarket(g.game);
    }

    std::int32_t value(CompanyId id) { return g.company(id).value; }

    FinanceGame g;
};

TEST_F(ValueMove, RisesByItsOwnDrawWithoutNews) {
    move({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    const std::array<std::int32_t, 10> expected = {5200000, 4150000, 5220000, 3150000, 3600000,
                                                   800000,  2880000, 580000,  1080000, 2610000};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(g.state().companies[i].value, expected[i]) << i;

    // Each company takes its own draw: only IBM's is non-zero here.
    FinanceGame other;
    for (double r : {0.0, 0.25, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) other.random.queue(r);
    moveMarket(other.game);
    EXPECT_EQ(other.company(Microsoft).value, 5000000);
    EXPECT_EQ(other.company(Ibm).value, 4075000);
    EXPECT_EQ(other.company(Kodak).value, 2500000);
}

TEST_F(ValueMove, SeverityCostsItsPenaltyPerStep) {
    g.company(Oil).trouble = 5;
    move({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(value(Oil), 1000000);
    EXPECT_EQ(value(Microsoft), 5000000);

    FinanceGame top;  // the largest draw
    top.company(Oil).trouble = 5;
    for (int i = 0; i < 10; ++i) top.random.queue(1.0 - 1.0 / 16777216.0);
    moveMarket(top.game);
    EXPECT_EQ(top.company(Oil).value, 1300000);  // a rise of 299999.98 rounds to the full 300000
}

// Halves of a unit go to the even neighbour.
TEST_F(ValueMove, HalfUnitsRoundToEven) {
    // Creative: 100000 / 64 = 1562.5; Misumi: 160000 × 3 / 512 = 937.5.
    move({0, 0, 0, 0, 0, 1.0 / 64, 0, 0, 3.0 / 512, 0});
    EXPECT_EQ(value(Creative), 751562);
    EXPECT_EQ(value(Misumi), 1000938);
}

// Below 0 a company is bankrupt: no purchases until a move lifts it to 0.
TEST_F(ValueMove, BankruptcyLastsWhileTheValueIsBelowZero) {
    g.company(Gramada).value = 100000;
    g.company(Gramada).trouble = 4;
    move({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    refreshExchange(g.game);
    EXPECT_EQ(value(Gramada), -140000);
    EXPECT_EQ(g.text("txtstoimostgramada"), "-140000");
    EXPECT_EQ(g.click("cmdgramadap"),
              Lines{"message \"Банкрот\" \"Эта компания банкрот, у неё нельзя покупать акции\""});

    // 160000 × 0.875 = 140000: back to exactly 0, which is not bankrupt.
    g.company(Gramada).trouble = 0;
    move({0, 0, 0, 0, 0, 0, 0, 0.875, 0, 0});
    refreshExchange(g.game);
    EXPECT_EQ(value(Gramada), 0);
    EXPECT_EQ(g.click("cmdgramadap"), Lines{});
    EXPECT_EQ(g.company(Gramada).percent, 1);
}

TEST_F(ValueMove, AValuePastThirtyTwoBitsIsRefused) {
    g.company(Microsoft).value = std::numeric_limits<std::int32_t>::max() - 100;
    g.random.queue(0.5);
    EXPECT_THROW(moveMarket(g.game), Overflow);
}

}  // namespace
}  // namespace delovar
