// The season step with queued draws: what each draw does, and where an
// ending stops the step.

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "forms/names.h"
#include "game_fixture.h"
#include "season/incidents.h"
#include "season/lifespan.h"
#include "season/season.h"

namespace delovar {
namespace {

using testing::GameFixture;

// A started game whose seasons are ended with chosen draws.
class Season : public ::testing::Test, public GameFixture {
protected:
    // Each test starts a game whose random numbers come from the fixture's queue of draws, taken
    // in the order they were queued.
    Season() { start(); }

    // Draws before the news window: doctor, incident (only without guards),
    // lifespan (only at health -5..5), three news draws.
    void endSeason(double doctor = 0, double incident = 0, double lifespan = 0) {
        // The draws are queued in the exact order the engine takes them. Queuing a draw the engine
        // skips, such as the incident draw when guards are hired, would shift every later draw
        // onto the wrong roll.
        lines.clear();
        draws({doctor});
        if (!state().staff[Guards].hired) draws({incident});
        if (state().health >= -5 && state().health <= 5) draws({lifespan});
        draws({0, 0, 0});
        game.click(kMainWindow, "cmdendturn");
    }
    // The market's ten draws and the nineteen prices, then the news window's OK.
    void closeNews(double market = 0) {
        // The ten market draws come before the nineteen price draws, and every price draw is 0.
        for (int i = 0; i < 10; ++i) draws({market});
        for (int i = 0; i < 19; ++i) draws({0});
        game.click("et", "cmdok");
    }
    void quietSeason() {
        endSeason();
        closeNews();
    }
    // An ending closes the main window, so its absence means the game has ended.
    bool over() const { return !game.mainOpen(); }
};

TEST_F(Season, FourStepsMakeAYear) {
    // Each quiet season moves the season name one step. The fourth step changes the year, and the
    // age follows it: 30 becomes 31 when 1999 becomes 2000.
    const char* seasons[] = {"Лето    1999", "Осень    1999", "Зима    1999", "Весна    2000"};
    for (const char* expected : seasons) {
        quietSeason();
        EXPECT_EQ(text("txtvremia"), expected);
    }
    EXPECT_EQ(state().age, 31);
    EXPECT_EQ(state().year, 2000);
    EXPECT_EQ(state().seasonNumber, 1);
}

TEST_F(Season, DepositEarnsOnlyAtTheChangeOfYear) {
    state().cash = 0;
    state().deposit = 100000;
    for (int i = 0; i < 3; ++i) {
        quietSeason();
        EXPECT_EQ(state().deposit, 100000);
    }
    quietSeason();
    EXPECT_EQ(state().deposit, 105000);
    EXPECT_EQ(text("txtbank"), "105000");
    EXPECT_EQ(state().interest, 5250);
}

TEST_F(Season, LoanGrowsEverySeason) {
    const struct {
        std::int32_t loan, afterOne, afterTwo;
    } cases[] = {{100000, 105000, 110250}, {10, 10, 10}, {11, 12, 13}, {0, 0, 0}};
    for (const auto& c : cases) {
        state().loan = c.loan;
        quietSeason();
        EXPECT_EQ(state().loan, c.afterOne) << c.loan;
        quietSeason();
        EXPECT_EQ(state().loan, c.afterTwo) << c.loan;
    }
}

TEST_F(Season, AnUnpaidLoanWarnsAtTheNinthYearEndAndRuinsAtTheTenth) {
    quietSeason();  // summer 1999: the loan is taken
    state().loan = 1;
    int warnings = 0;
    // The warning must come once, in the step that leaves the year at 2008, and the ruin in the
    // step that starts from 2008; an ended step is not followed by closeNews.
    while (!over()) {
        const std::int16_t year = state().year;
        endSeason();
        for (const std::string& line : lines)
            if (line == "message \"Банк\" \"Время отдовать кредит\"") {
                ++warnings;
                EXPECT_EQ(state().year, 2008);
            }
        if (over()) {
            EXPECT_EQ(year, 2008) << "the tenth year end is the change to 2009";
            EXPECT_EQ(lines.front(), "message \"Конец игры\" \"Вы бонкрот т.к. вовремя не отдали банку деньги\"");
            EXPECT_EQ(lines.back(), "open gameover");
            break;
        }
        closeNews();
        state().loan = 1;  // the loan is never repaid and does not grow
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(Season, OnlyAYearEndWithoutALoanResetsTheDeadline) {
    // A year end with no loan clears the count from 5 to 0. In the second part, three steps that
    // are not year ends run without a loan, and the loan is taken before the fourth, so that year
    // end counts on from 5 to 6.
    state().loanYears = 5;
    state().seasonNumber = 4;
    state().loan = 0;
    quietSeason();
    EXPECT_EQ(state().loanYears, 0);

    // Repaid after a year end and borrowed again before the next: it counts on.
    state().loanYears = 5;
    for (int i = 0; i < 3; ++i) quietSeason();
    state().loan = 1;
    quietSeason();
    EXPECT_EQ(state().loanYears, 6);
}

TEST_F(Season, DoctorRoll) {
    // On a draw of 2/20, health rises by one with a doctor and falls by one without, stopping at 5
    // going up and at -5 going down. A health of -7 without a doctor comes back to -5, and draws
    // of 0 or 0.99 leave health as it is.
    const struct {
        bool doctor;
        std::int16_t before;
        double draw;
        std::int16_t after;
    } cases[] = {
        {true, 0, 2.0 / 20, 1},    {true, 5, 2.0 / 20, 5},    {true, 0, 0.0, 0},   {false, 0, 2.0 / 20, -1},
        {false, -5, 2.0 / 20, -5}, {false, -7, 2.0 / 20, -5}, {false, 0, 0.99, 0},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        f.state().staff[Doctor].hired = c.doctor;
        f.state().staff[Guards].hired = true;  // no incident draw
        f.state().health = c.before;
        f.state().lifespan = 100;
        f.draws({c.draw, 0.5, 0, 0, 0});  // then the lifespan draw and the news
        f.game.click(kMainWindow, "cmdendturn");
        EXPECT_EQ(f.state().health, c.after) << c.doctor << ' ' << c.before;
    }
}

TEST_F(Season, StreetIncidents) {
    // The draw times 30, rounded half to even, is the incident number. Here 4 is a light beating
    // (health -1) and 6 a hard one (health -2). 14 takes the wallet: 10000 becomes 7000, 2000
    // becomes 0, and negative cash is untouched. 13 takes the briefcase, 9 is a robbery (7001
    // becomes 1), and 5 and 0 do nothing.
    const struct {
        double draw;
        std::int16_t health;
        std::int32_t cash;
        const char* message;
        std::int16_t healthAfter;
        std::int32_t cashAfter;
    } cases[] = {
        {4.0 / 30, 0, 100, "message \"Драка\" \"Вас неплохо побили, уровень здоровья уменьштлся\"", -1, 100},
        {6.0 / 30, -4, 100, "message \"Драка\" \"Вас круто побили, 80% что вы будете жить\"", -6, 100},
        {6.0 / 30, -3, 100, "message \"Драка\" \"Вас круто побили, 80% что вы будете жить\"", -5, 100},
        {4.0 / 30, -4, 100, "message \"Драка\" \"Вас неплохо побили, уровень здоровья уменьштлся\"", -5, 100},
        {4.0 / 30, -6, 100, "message \"Драка\" \"Вас неплохо побили, уровень здоровья уменьштлся\"", -7, 100},
        {14.0 / 30, 0, 10000, "message \"Украли деньги\" \"Какой-то мальчишка выхватил у вас бумажник и смотался\"", 0,
         7000},
        {14.0 / 30, 0, 2000, "message \"Украли деньги\" \"Какой-то мальчишка выхватил у вас бумажник и смотался\"", 0,
         0},
        {14.0 / 30, 0, -500, "message \"Украли деньги\" \"Какой-то мальчишка выхватил у вас бумажник и смотался\"", 0,
         -500},
        {13.0 / 30, 0, 5000, "message \"Украли деньги\" \"Какой-то мальчишка выхватил у вас портфель и смотался\"", 0,
         0},
        {9.0 / 30, 0, 7001, "message \"Украли деньги\" \"Вас ограбили\"", 0, 1},
        {5.0 / 30, 0, 100, nullptr, 0, 100},
        {0.0, 0, 100, nullptr, 0, 100},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        f.state().health = c.health;
        f.state().cash = c.cash;
        f.draws({c.draw});
        // act runs only the street incident, so only the incident draw is queued.
        f.game.act(streetIncident);
        EXPECT_EQ(f.state().incident, roundHalfEven(c.draw * 30));
        EXPECT_EQ(f.state().health, c.healthAfter) << c.draw << ' ' << c.health;
        EXPECT_EQ(f.state().cash, c.cashAfter) << c.draw << ' ' << c.cash;
        ASSERT_EQ(f.lines.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(f.lines[0], c.message);
        }
    }
}

TEST_F(Season, ABeatingAtTheLowestHealthKillsAndEndsTheStep) {
    // At health -5 either beating kills. The transcript holds the beating, the death and the
    // game-over window, and the step stops before the cash is booked.
    for (double draw : {4.0 / 30, 6.0 / 30}) {
        GameFixture f;
        f.start();
        f.state().health = -5;
        const std::int32_t cash = f.state().cash;
        f.state().expenses = 1000;
        f.draws({0, draw});  // doctor, incident; no lifespan draw must follow
        f.game.click(kMainWindow, "cmdendturn");
        ASSERT_EQ(f.lines.size(), 3u);
        EXPECT_EQ(f.lines[1], "message \"Смерть\" \"Вас подвело здоровье\"");
        EXPECT_EQ(f.lines[2], "open gameover");
        EXPECT_EQ(f.state().cash, cash) << "the season's money is not booked";
        EXPECT_EQ(f.state().doctorRoll, 0) << "no lifespan check after the death";
    }
}

TEST_F(Season, GuardsPreventEveryIncident) {
    // Guards remove the incident draw, so the stored incident of 17 must stay as it was.
    state().staff[Guards].hired = true;
    state().incident = 17;
    // Without an incident draw, 4/30 feeds the lifespan check (health 0: no hit).
    draws({0, 4.0 / 30, 0, 0, 0});
    game.click(kMainWindow, "cmdendturn");
    EXPECT_EQ(state().incident, 17);
    EXPECT_EQ(state().health, 0);
    EXPECT_EQ(state().doctorRoll, 3);
}

TEST_F(Season, LifespanRows) {
    // Each row runs only the lifespan check from the starting lifespan of 61, so any change comes
    // from the health and the draw, and the check prints nothing.
    const struct {
        std::int16_t health;
        double draw;
        std::int16_t lifespanAfter;
    } cases[] = {
        {5, 2.0 / 3, 62}, {5, 0.0, 61},  {4, 3.0 / 5, 62},  {3, 3.0 / 5, 61}, {3, 0.999, 61},
        {2, 0.99, 62},    {1, 0.1, 62},  {0, 0.5, 62},      {0, 0.45, 61},    {-1, 5.0 / 15, 59},
        {-2, 0.5, 61},    {-3, 0.5, 58}, {-4, 2.0 / 3, 56}, {-4, 0.0, 61},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        f.state().health = c.health;
        f.draws({c.draw});
        f.game.act(checkLifespan);
        EXPECT_EQ(f.state().lifespan, c.lifespanAfter) << c.health << ' ' << c.draw;
        EXPECT_TRUE(f.lines.empty());
    }
}

TEST_F(Season, LifespanTakesNoDrawOutsideTheLevels) {
    // Outside health -5..5 the check takes no draw and leaves the lifespan at 61, so the queued
    // 0.5 is still the next value uniform returns.
    for (std::int16_t health : {-6, 6, -20}) {
        GameFixture f;
        f.start();
        f.state().health = health;
        f.draws({0.5});
        f.game.act(checkLifespan);
        EXPECT_EQ(f.random.uniform(), 0.5) << "the queued draw is still there";
        EXPECT_EQ(f.state().lifespan, 61);
    }
}

TEST_F(Season, DeathAtTheLowestHealth) {
    // At health -5 a draw of 1/3 ends the life inside the lifespan check itself.
    state().health = -5;
    draws({1.0 / 3});
    game.act(checkLifespan);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "message \"Смерть\" \"Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли\"");
    EXPECT_EQ(lines[1], "open gameover");
}

TEST_F(Season, DeathOfOldAge) {
    const struct {
        std::int16_t age;
        double lifespanDraw;
        bool dies;
    } cases[] = {
        {62, 0.5, true},  // the lifespan grows to 62: still reached
        {61, 0.0, true},
        {61, 0.5, false},  // the lifespan check has just made it 62
        {60, 0.0, false},
    };
    // The draws are doctor, incident, lifespan and then news, and old age is judged after the
    // lifespan check. At 61, a draw of 0.5 lifts the lifespan to 62 and the player lives; at 62,
    // the same rise still leaves the lifespan reached.
    for (const auto& c : cases) {
        GameFixture f;
        f.start("Иван", std::to_string(c.age));
        f.draws({0, 0, c.lifespanDraw, 0, 0, 0});
        f.game.click(kMainWindow, "cmdendturn");
        EXPECT_EQ(!f.game.mainOpen(), c.dies) << c.age;
        if (c.dies) {
            EXPECT_EQ(f.lines[0], "message \"Смерть\" \"Вы умерли собственной смертью\"");
        }
    }
}

TEST_F(Season, AccidentAtOneHundredAndTwentyOne) {
    // At 120, the fourth season's year end brings the age to 121, which ends the game by accident
    // even with a lifespan of 200.
    state().age = 120;
    state().lifespan = 200;
    state().seasonNumber = 4;
    endSeason();
    ASSERT_TRUE(over());
    EXPECT_EQ(lines[0], "message \"Смерть\" \"В один прекрасный день вас нечайно сбила машина\"");

    // Old age comes first when both apply.
    GameFixture f;
    f.start();
    f.state().age = 120;
    f.state().lifespan = 121;
    f.state().seasonNumber = 4;
    // Only the doctor, incident and lifespan draws are queued, because the death ends the step
    // before any news draw.
    f.draws({0, 0, 0});
    f.game.click(kMainWindow, "cmdendturn");
    EXPECT_EQ(f.lines[0], "message \"Смерть\" \"Вы умерли собственной смертью\"");
    EXPECT_EQ(f.lines.size(), 2u);
}

TEST_F(Season, WinningNeedsTheTopRankAndTenMillion) {
    // checkWin alone: both the top rank and a net worth of at least 10000000 are needed, and
    // 9999999 is not enough.
    const struct {
        bool top;
        std::int32_t worth;
        bool wins;
    } cases[] = {{true, 10000000, true}, {true, 9999999, false}, {false, 10000000, false}, {true, 50000000, true}};
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        f.state().topReached = c.top;
        f.state().netWorth = c.worth;
        f.game.act(checkWin);
        EXPECT_EQ(!f.game.mainOpen(), c.wins) << c.worth;
        if (c.wins) {
            ASSERT_EQ(f.lines.size(), 3u);
            EXPECT_EQ(f.lines[0], "message \"Конец\" \"Можете похлопать себя по плечу вы прошли игру до конца\"");
            EXPECT_EQ(f.lines[1].rfind("message \"Шлите\" \"Присылайте свои пожелания по E-mail'у ", 0), 0u);
        }
    }
}

TEST_F(Season, TheWinIsJudgedOnTheWorthBeforeTheSeasonsMoney) {
    // The win is judged on the net worth, which the season's 1000 of income has not yet reached.
    // Cash becomes 10000999 but the game goes on, and only the next step, with the new worth, ends
    // it.
    state().topReached = true;
    state().cash = 9999999;
    state().income = 1000;  // booked in this step, but not yet in the net worth
    endSeason();
    EXPECT_FALSE(over());
    EXPECT_EQ(state().cash, 10000999);
    closeNews();
    endSeason();
    EXPECT_TRUE(over());
}

TEST_F(Season, TheSeasonsMoneyReachesTheCash) {
    // Cash moves by income less expenses: 1000 + 840 − 780 = 1060, and −5000 − 780 = −5780 with no
    // income. The income value itself is left as it was.
    state().income = 840;
    state().expenses = 630 + 150;
    state().cash = 1000;
    quietSeason();
    EXPECT_EQ(state().cash, 1060);
    EXPECT_EQ(state().income, 840);
    state().cash = -5000;
    state().income = 0;
    quietSeason();
    EXPECT_EQ(state().cash, -5780) << "cash goes below zero without refusal";
}

TEST_F(Season, NewsWindowHoldsTheSeasonsLines) {
    // The doctor, incident and lifespan draws are 0, then come the three news draws. The news
    // fills t(0) to t(3), and newsLine points at t(4), the first empty line. While the news window
    // is on top, the end-turn button cannot be reached; closing it applies the market changes and
    // removes the window.
    draws({0, 0, 0, 43.0 / 150, 0, 90.0 / 150});
    game.click(kMainWindow, "cmdendturn");
    const WindowModel& et = game.window("et");
    EXPECT_EQ(et.caption, "Итоги сезона:");
    EXPECT_EQ(et["t(0)"].text, "RussianOIL - Цены на акции снижаются");
    EXPECT_EQ(et["t(1)"].text, "CocaCola - Цены на акции снижаются");
    EXPECT_EQ(et["t(2)"].text, "Misumi - Похоже у этой компании неприятности");
    EXPECT_EQ(et["t(3)"].text, "Misumi - Цены на акции снижаются");
    EXPECT_EQ(et["t(4)"].text, "");
    EXPECT_EQ(state().newsLine, 4);
    EXPECT_EQ(game.reach(kMainWindow, "cmdendturn"), Reach::NotOnTop);
    closeNews();
    EXPECT_EQ(state().companies[Oil].value, 3000000 - 400000);
    EXPECT_EQ(state().companies[Misumi].value, 1000000 - 100000);
    EXPECT_EQ(game.findWindow("et"), nullptr);
}

}  // namespace
}  // namespace delovar
