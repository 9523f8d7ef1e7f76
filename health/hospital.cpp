/*
 * Wires one main-window button to a paid stay. The stay raises health by two capped at five, but
 * when health is already five it costs ten points instead.
 */
#include "health/hospital.h"

#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar::health {
namespace {

constexpr std::int32_t kFee = 100000;
constexpr int kBoost = 2;
constexpr int kBest = 5;
constexpr int kHarm = 10;  // what a needless stay costs the health of a healthy player

// Examples: health 4 becomes 6 and is capped to 5. Health 5 becomes 7, fails the check, and ends
// at −3.
void hospitalise(Game& game) {
    GameState& s = game.state();
    if (s.cash < kFee) return;  // silently: no message, no change
    add32(s.cash, -kFee, "наличные");
    add16(s.health, kBoost, "здоровье");
    if (s.health < kBest + kBoost) {
        game.message("Здоровье", "Ваш уровень здоровья увеличился на 2 пункта");
        if (s.health > kBest) s.health = kBest;
    } else {
        game.message("Читать надо", "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому");
        game.message("Здоровье", "Вы только навредили себе");
        add16(s.health, -kHarm, "здоровье");
    }
    refreshStatus(game);
}

}  // namespace

void installHospital(Rules& rules) { rules.onClick(kMainWindow, kHospitalButton, hospitalise); }

}  // namespace delovar::health
