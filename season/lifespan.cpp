#include "season/lifespan.h"

#include <array>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/contact.h"
#include "forms/names.h"

namespace delovar {
namespace {

constexpr int kDeath = 1000;  // an effect that is no change of years

struct HealthRow {
    int level;
    int factor;
    int target;  // the draw that brings the effect; -1 for none
    int years;   // added to the age of death, or kDeath
};

constexpr std::array<HealthRow, 11> kRows = {{
    {5, 3, 2, 1},
    {4, 5, 3, 1},
    {3, 5, -1, 0},  // drawn for, but this level changes nothing
    {2, 7, 7, 1},
    {1, 10, 1, 1},
    {0, 20, 10, 1},
    {-1, 15, 5, -2},
    {-2, 10, -1, 0},  // drawn for, but this level changes nothing
    {-3, 6, 3, -3},
    {-4, 3, 2, -5},
    {-5, 3, 1, kDeath},
}};

constexpr std::int32_t kWinningWorth = 10000000;

}  // namespace

void checkLifespan(Game& game) {
    GameState& s = game.state();
    s.doctorRoll = 0;
    for (const HealthRow& row : kRows) {
        if (row.level != s.health) continue;
        s.doctorRoll = static_cast<std::int16_t>(drawScaled(game.random(), row.factor));
        if (s.doctorRoll != row.target) return;
        if (row.years == kDeath) {
            game.message("Смерть", "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли");
            game.gameOver(kEndedIll);
        }
        add16(s.lifespan, row.years, "продолжительность жизни");
        return;
    }
}

void checkWin(Game& game) {
    const GameState& s = game.state();
    if (!s.topReached || s.netWorth < kWinningWorth) return;
    game.message("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
    game.message("Шлите", "Присылайте свои пожелания по E-mail'у " + std::string(kContactEmail));
    game.gameOver(kEndedWon);
}

}  // namespace delovar
