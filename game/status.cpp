/*
 * Derives the interest and the net worth from the money fields, then writes twelve state values
 * into the main window's status panel. refreshStatus always recomputes first, so the panel never
 * shows stale derived values.
 */
#include "game/status.h"

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar {

void recomputeStatus(GameState& s) {
    s.interest = fit32(percentOf(s.deposit, 5), "проценты");
    // The three 32-bit values are summed in int64, so a total such as 2000000000 + 500000000
    // reaches fit32 without wrapping first.
    s.netWorth = fit32(std::int64_t{s.cash} + s.realEstate + s.deposit, "состояние");
}

namespace {

// The twelve control references of the status panel, resolved once from a form.
struct StatusBoxes {
    explicit StatusBoxes(const Form& f)
        : name(f.ref(kNameBox)),
          age(f.ref(kAgeBox)),
          cash(f.ref(kCashBox)),
          realEstate(f.ref(kRealEstateBox)),
          deposit(f.ref(kDepositBox)),
          interest(f.ref(kInterestBox)),
          loan(f.ref(kLoanBox)),
          workers(f.ref(kWorkersBox)),
          netWorth(f.ref(kNetWorthBox)),
          season(f.ref(kSeasonBox)),
          expenses(f.ref(kExpensesBox)),
          income(f.ref(kIncomeBox)) {}
    ControlRef name, age, cash, realEstate, deposit, interest, loan, workers, netWorth, season, expenses, income;
};

}  // namespace

void refreshStatus(Game& game) {
    GameState& s = game.state();
    recomputeStatus(s);
    WindowModel& w = game.main();
    // Built on the first call from that call's form and reused afterwards.
    static const StatusBoxes boxes(w.form());
    w[boxes.name].text = s.name;
    w[boxes.age].text = decimal(s.age);
    w[boxes.cash].text = decimal(s.cash);
    w[boxes.realEstate].text = decimal(s.realEstate);
    w[boxes.deposit].text = decimal(s.deposit);
    w[boxes.interest].text = decimal(s.interest);
    w[boxes.loan].text = decimal(s.loan);
    w[boxes.workers].text = decimal(s.workers);
    w[boxes.netWorth].text = decimal(s.netWorth);
    // Shows the season name, four spaces, then the year.
    w[boxes.season].text = s.seasonName + "    " + decimal(s.year);
    w[boxes.expenses].text = decimal(s.expenses);
    w[boxes.income].text = decimal(s.income);
}

}  // namespace delovar
