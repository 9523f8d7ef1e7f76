// Workers: a head count with a stack of wages, the latest hired on top, so a
// dismissal takes exactly that worker's wage off the season's expenses.

#include "assets/install_parts.h"
#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {
namespace {

constexpr std::int64_t kWageRate = 10;  // % of the price paid, every season

void hireWorker(Game& game) {
    GameState& s = game.state();
    if (s.wageCount > kMaxWorkers - 1) return game.message("Зачем?", "Зачем вам столько?");
    if (s.cash < s.workerPrice) return game.message("Нет денег", "Нет наличных");

    add16(s.wageCount, 1, "рабочие");
    add16(s.workers, 1, "рабочие");
    add32(s.cash, -std::int64_t{s.workerPrice}, "наличные");
    s.workerWages.at(static_cast<std::size_t>(s.wageCount)) =
        fit16(percentOf(s.workerPrice, kWageRate), "зарплата рабочего");
    s.expenses = fit32(addPercent(s.expenses, s.workerPrice, kWageRate), "расход в сезон");
    refreshStatus(game);
}

void dismissWorker(Game& game) {
    GameState& s = game.state();
    if (s.wageCount < 1) return game.message("Нет рботников", "У вас нет рабочих");

    // The entry stays; the next hire overwrites it.
    add32(s.expenses, -std::int64_t{s.workerWages.at(static_cast<std::size_t>(s.wageCount))}, "расход в сезон");
    add16(s.workers, -1, "рабочие");
    add16(s.wageCount, -1, "рабочие");
    refreshStatus(game);
}

}  // namespace

void installWorkerRules(Rules& rules) {
    rules.onClick(kMainWindow, kHireWorker, hireWorker);
    rules.onClick(kMainWindow, kDismissWorker, dismissWorker);
}

}  // namespace delovar
