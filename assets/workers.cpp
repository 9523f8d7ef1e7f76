// Workers: a head count with a stack of wages, the latest hired on top, so a
// dismissal takes exactly that worker's wage off the season's expenses.

#include "assets/install_parts.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/status.h"

namespace delovar {
namespace {

constexpr std::int64_t kWageRate = 10;  // % of the price paid, every season

void hireWorker(Game& game) {
    GameState& s = game.state();
    if (s.kolzarplat > kMaxWorkers - 1) return game.message("Зачем?", "Зачем вам столько?");
    if (s.nalichnie < s.cenarabochego) return game.message("Нет денег", "Нет наличных");

    add16(s.kolzarplat, 1, "рабочие");
    add16(s.rabocii, 1, "рабочие");
    add32(s.nalichnie, -std::int64_t{s.cenarabochego}, "наличные");
    s.zarplatarabochego.at(static_cast<std::size_t>(s.kolzarplat)) =
        fit16(percentOf(s.cenarabochego, kWageRate), "зарплата рабочего");
    s.rashod = fit32(addPercent(s.rashod, s.cenarabochego, kWageRate), "расход в сезон");
    proverka(game);
}

void dismissWorker(Game& game) {
    GameState& s = game.state();
    if (s.kolzarplat < 1) return game.message("Нет рботников", "У вас нет рабочих");

    // The entry stays; the next hire overwrites it.
    add32(s.rashod, -std::int64_t{s.zarplatarabochego.at(static_cast<std::size_t>(s.kolzarplat))}, "расход в сезон");
    add16(s.rabocii, -1, "рабочие");
    add16(s.kolzarplat, -1, "рабочие");
    proverka(game);
}

}  // namespace

void installWorkerRules(Rules& rules) {
    rules.onClick(kMainWindow, "cmdraboci", hireWorker);
    rules.onClick(kMainWindow, "cmdrabocisell", dismissWorker);
}

}  // namespace delovar
