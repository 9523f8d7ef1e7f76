/*
 * Plays the roulette in the casino window. Each field button marks its field for one 10-chip
 * package. The spin button draws a number, pays a prize by the count of marks when a marked field
 * comes up, then clears every mark and shows every field button again. Both handlers run through
 * casinoAction, so the window is refreshed after each one.
 */
#include "casino/roulette.h"

#include <array>
#include <stdexcept>
#include <string>

#include "casino/casino_window.h"

namespace delovar::casino {
namespace {

// Row m − 1 holds the prize for m marks. For example, two marks win 8 tens (80 chips), and five
// marks win 7 tens and 1 five (75 chips).
constexpr std::array<RoulettePrize, kMostMarks> kPrizes = {{
    {"Поздравляю, такой выигрыш бывает только раз в жизни", 11, 0},
    {"Поздравляю, так у нас играют редко", 8, 0},
    {"Поздравляю, вы выиграли много денег", 7, 0},
    {"Вы выиграли, удача благосклонна к вам", 7, 0},
    {"Поздравляю, вы выиграли", 7, 1},
    {"Поздравляю, выигрыш", 8, 0},
}};

std::string fieldButton(int field) { return "cmds" + std::to_string(field); }

void mark(Game& game, Casino& c, int field) {
    // With no 10-chip package, larger packages and two fives are broken into tens first, even when
    // the mark is then refused.
    if (lot(c, kStakeLot).count == 0) breakIntoTens(c);
    if (c.bets >= kMostMarks) {
        game.message("Набор закончен", "Ставки больше не принимаются");
        return;
    }
    // There is still no ten after breaking, for example when only a single 5-chip package is held.
    if (lot(c, kStakeLot).count == 0) {
        game.message("Нет", "Нужно хотя бы 10 фишек");
        return;
    }
    addPackages(c, kStakeLot, -1);
    game.window(kCasinoWindow)[fieldButton(field)].visible = false;
    // -1 flags the field; spin looks up the drawn number in this array.
    c.marked[static_cast<std::size_t>(field)] = -1;
    ++c.bets;
}

void spin(Game& game, Casino& c) {
    if (c.bets < 1) {
        game.message("Ставки", "Сделайте свои ставки");
        return;
    }
    // 0 can be drawn, but mark only sets fields 1 to 12, so marked[0] stays 0 and a 0 always
    // loses.
    c.drawnNumber = spinNumber(game.random());
    game.setDrawnValue(kCasinoWindow, kWheelPicture, c.drawnNumber);
    if (c.marked[static_cast<std::size_t>(c.drawnNumber)] == -1) {
        const RoulettePrize& prize = roulettePrize(c.bets);
        addPackages(c, 10, prize.tens);
        addPackages(c, 5, prize.fives);
        // The new total is checked before the win is announced, so an Overflow stops the action
        // before the message.
        totalChips(c);
        game.message("Выигрыш", prize.message);
    } else {
        game.message("Проигрыш", "К сожалению вы проиграли");
    }
    // Marks are cleared after a loss as well as a win, so the staked chips stay spent.
    c.bets = 0;
    c.marked.fill(0);
    WindowModel& w = game.window(kCasinoWindow);
    for (int field = 1; field <= kFields; ++field) w[fieldButton(field)].visible = true;
}

}  // namespace

std::int16_t spinNumber(Random& random) { return static_cast<std::int16_t>(drawScaled(random, kFields)); }

const RoulettePrize& roulettePrize(int marks) {
    // Zero marks never arrive from spin, which returns early when bets is below 1.
    if (marks < 1 || marks > kMostMarks) throw std::logic_error("no roulette prize for " + std::to_string(marks));
    return kPrizes[static_cast<std::size_t>(marks - 1)];
}

void installRoulette(Rules& rules) {
    for (int field = 1; field <= kFields; ++field)
        rules.onClick(kCasinoWindow, fieldButton(field),
                      [field](Game& g) { casinoAction(g, [field](Game& g, Casino& c) { mark(g, c, field); }); });
    rules.onClick(kCasinoWindow, kSpinButton, [](Game& g) { casinoAction(g, spin); });
}

}  // namespace delovar::casino
