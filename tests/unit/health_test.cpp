// The doctor's report and hospitalisation, on a game whose doctor's buttons
// are shown directly.

#include <gtest/gtest.h>

#include "core/status.h"
#include "health/health_report.h"
#include "played_game.h"

namespace delovar {
namespace {

using testing::Lines;
using testing::message;

// The doctor's two buttons shown as a hire would show them.
class Health : public ::testing::Test {
protected:
    // A fresh game keeps these buttons hidden, so each test gets them shown before it clicks them.
    void SetUp() override {
        game.control("cmdzdorovie").visible = true;
        game.control("cmdhospital").visible = true;
    }
    GameState& state() { return game.state(); }
    // refreshStatus runs after the cash is set, so the cash and net worth texts match the new cash
    // before any click.
    void setCash(std::int32_t cash) {
        state().cash = cash;
        refreshStatus(game.game);
    }
    // Opens the report window, reads its two text lines and closes it with cmdok. Each of these
    // two clicks must give exactly its one transcript line.
    std::pair<std::string, std::string> report() {
        EXPECT_EQ(game.click("cmdzdorovie"), Lines{"open zdorov"});
        const WindowModel& w = game.game.window("zdorov");
        std::pair<std::string, std::string> lines{w["txt1"].text, w["txt2"].text};
        EXPECT_EQ(game.click("zdorov", "cmdok"), Lines{"close zdorov"});
        return lines;
    }
    testing::PlayedGame game;
};

TEST_F(Health, ReportNamesTheLevelAndTheLifespan) {
    const struct {
        std::int16_t level;
        const char* word;
    } cases[] = {
        {5, "ну ОЧЕНЬ хорошее (5)"}, {4, "великолепное (4)"},   {3, "отличное (3)"},          {2, "хорошее (2)"},
        {1, "неплохое (1)"},         {0, "нормальное (0)"},     {-1, "ниже среднего (-1)"},   {-2, "не идеальное (-2)"},
        {-3, "плохое (-3)"},         {-4, "очень плохое (-4)"}, {-5, "ну ОЧЕНЬ плохое (-5)"},
    };
    // The lifespan stays at 58 so that only the health word changes across the eleven levels from
    // 5 down to -5.
    state().lifespan = 58;
    for (const auto& c : cases) {
        state().health = c.level;
        const auto [first, second] = report();
        EXPECT_EQ(first, std::string("Ваш врач, судя по состоянию Вашего здоровья, а оно ") + c.word + " , заявляет, ")
            << c.level;
        EXPECT_EQ(second, "что Вы больше 58 не проживёте") << c.level;
    }
}

// The report is built from health and lifespan when it is opened, so the second opening shows the
// changed values.
TEST_F(Health, ReportIsRebuiltAtEveryOpening) {
    state().health = -4;
    state().lifespan = 61;
    EXPECT_EQ(report().second, "что Вы больше 61 не проживёте");
    state().health = 2;
    state().lifespan = -7;  // shown as it is, sign and all
    const auto [first, second] = report();
    EXPECT_NE(first.find("хорошее (2)"), std::string::npos);
    EXPECT_EQ(second, "что Вы больше -7 не проживёте");
}

// Levels beyond -5 and 5, the 16-bit extremes included, give empty lines in the window and from
// health::verdict alike.
TEST_F(Health, ReportOutsideTheScaleIsEmpty) {
    for (std::int16_t level : {-6, -32768, 6, 32767}) {
        state().health = level;
        EXPECT_EQ(report(), std::make_pair(std::string(), std::string())) << level;
        EXPECT_EQ(health::verdict(level), "") << level;
    }
}

TEST_F(Health, Hospitalisation) {
    const Lines raised = {message("Здоровье", "Ваш уровень здоровья увеличился на 2 пункта")};
    const Lines harmed = {
        message("Читать надо", "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому"),
        message("Здоровье", "Вы только навредили себе")};
    // The fee of 100000 is always taken. Below 5, health rises by 2 but not past 5, so 3 and 4
    // both end at 5 and -9 ends at -7 even from outside the scale. At 5, a warning comes first and
    // health drops to -3.
    const struct {
        std::int16_t before;
        std::int32_t cash;
        std::int16_t after;
        Lines messages;
    } cases[] = {
        {-5, 250000, -3, raised}, {-9, 100000, -7, raised},  // below the scale after street fights
        {3, 100000, 5, raised},   {4, 123456, 5, raised},    // full fee, told of 2 points, ends at 5
        {5, 100000, -3, harmed},
    };
    // All cases run in one game, each setting its own health and cash before the click.
    for (const auto& c : cases) {
        state().health = c.before;
        setCash(c.cash);
        EXPECT_EQ(game.click("cmdhospital"), c.messages) << c.before;
        EXPECT_EQ(state().health, c.after) << c.before;
        EXPECT_EQ(state().cash, c.cash - 100000) << c.before;
        EXPECT_EQ(game.text("txtnalichnie"), std::to_string(c.cash - 100000)) << c.before;
        // The net worth text is checked against the state's own figure, since net worth depends on
        // more than the cash.
        EXPECT_EQ(game.text("txtall"), std::to_string(state().netWorth)) << c.before;
    }
}

TEST_F(Health, HospitalWithoutTheFeeDoesNothing) {
    state().health = -2;
    // 99999 is one unit short of the 100000 fee.
    setCash(99999);
    // The planted text lets the test see whether any status refresh ran.
    game.control("txtall").text = "untouched";
    const GameState before = state();
    EXPECT_EQ(game.click("cmdhospital"), Lines{});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(game.text("txtall"), "untouched");  // not even a refresh
}

}  // namespace
}  // namespace delovar
