/*
 * Binds each row's buy button and owned box to buy and sell, and rebuilds a Holding view of the
 * current state through holdingOf on every click. A purchase checks ownership, cash and then
 * workers, and books the price, upkeep, income and credit step. A sale takes back what the
 * purchase booked and refunds half of the price paid.
 */
#include "assets/holdings.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {
namespace {

constexpr std::int64_t kRefundRate = 50;  // % of the price paid that a sale returns

// Holding is copied in, but its reference fields still point into GameState, so setting paid,
// upkeep, owned and mark writes the game's own record.
void buy(Game& game, Holding h, const HoldingTerms& terms, const std::string& box) {
    GameState& s = game.state();
    if (h.owned) return game.message(terms.ownedTitle, terms.ownedText);
    if (s.cash < h.price) return game.message("Нет денег", terms.cashText);
    if (s.workers < terms.workersNeeded) return game.message("Нет рабочих", terms.workersText);

    h.paid = h.price;
    h.upkeep = fit32(percentOf(h.price, terms.upkeepRate), "содержание");
    s.expenses = fit32(addPercent(s.expenses, h.price, terms.upkeepRate), "расход в сезон");
    add32(s.cash, -std::int64_t{h.price}, "наличные");
    add32(s.realEstate, h.price, "недвижимость");
    if (h.income) {
        *h.income = fit32(percentOf(h.price, terms.incomeRate), "доход");
        add32(s.income, *h.income, "доход в сезон");
    }
    // Ticked while not yet owned, so the box's change is never taken for a sale.
    game.main()[box].value = 1;
    h.owned = true;
    h.mark = 1;
    add32(s.creditLimit, terms.creditStep, "норма кредита");
    refreshStatus(game);
}

// Takes off the upkeep and income stored at purchase rather than recomputing them; a price paid of
// 10000 refunds 5000.
void sell(Game& game, Holding h, const HoldingTerms& terms, const std::string& box) {
    GameState& s = game.state();
    if (!h.owned) return;  // the box keeps the value the click gave it

    h.mark = 0;
    h.owned = false;
    s.cash = fit32(addPercent(s.cash, h.paid, kRefundRate), "наличные");
    add32(s.realEstate, -std::int64_t{h.paid}, "недвижимость");
    add32(s.expenses, -std::int64_t{h.upkeep}, "расход в сезон");
    if (h.income) add32(s.income, -std::int64_t{*h.income}, "доход в сезон");
    game.main()[box].value = 0;
    add32(s.creditLimit, -std::int64_t{terms.creditStep}, "норма кредита");
    refreshStatus(game);
}

}  // namespace

void installHoldings(Rules& rules, std::span<const std::string_view> keys, std::span<const HoldingTerms> terms,
                     HoldingOf holdingOf) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // row points into terms, so the array passed in must outlive the rules that hold these
        // handlers.
        const HoldingTerms* row = &terms[i];
        const std::string box = ownedBox(keys[i]);
        rules.onClick(kMainWindow, buyButton(keys[i]), [=](Game& g) { buy(g, holdingOf(g.state(), i), *row, box); });
        rules.onClick(kMainWindow, box, [=](Game& g) { sell(g, holdingOf(g.state(), i), *row, box); });
    }
}

}  // namespace delovar
