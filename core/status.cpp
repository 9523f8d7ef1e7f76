/*
 * Recomputes the two money values derived from the state and writes the status panel from the
 * result.
 */
#include "core/status.h"

#include "core/game.h"
#include "core/numbers.h"

namespace delovar {

void recomputeStatus(GameState& s) {
    // Example: a deposit of 1010 gives 50.5, which rounds half to even to 50.
    s.interest = fit32(percentOf(s.deposit, 5), "проценты");
    // The sum is formed in 64 bits, so three 32-bit values cannot wrap before fit32 checks the
    // total.
    s.netWorth = fit32(std::int64_t{s.cash} + s.realEstate + s.deposit, "состояние");
}

void refreshStatus(Game& game) {
    GameState& s = game.state();
    // Recomputes first, so an Overflow is thrown before any box is written.
    recomputeStatus(s);
    WindowModel& w = game.main();
    w["txtname"].text = s.name;
    w["txtbirzday"].text = decimal(s.age);
    w["txtnalichnie"].text = decimal(s.cash);
    w["txtnedvizimost"].text = decimal(s.realEstate);
    w["txtbank"].text = decimal(s.deposit);
    w["txtprocenti"].text = decimal(s.interest);
    w["txtkredit"].text = decimal(s.loan);
    w["txtrabocii"].text = decimal(s.workers);
    w["txtall"].text = decimal(s.netWorth);
    w["txtvremia"].text = s.seasonName + "    " + decimal(s.year);
    w["txtrashod"].text = decimal(s.expenses);
    w["txtdohod"].text = decimal(s.income);
}

}  // namespace delovar
