/*
 * Derives each company's share income and buy and sell prices from its value and stake, writes
 * them to the main window's boxes by name, and moves the companies' summed income out of or into
 * the season income. refreshExchange recomputes every company before writing its boxes.
 * removeShareIncome followed by addShareIncome, with no company income changed between them,
 * leaves the season income where it was.
 */
#include "finance/exchange.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"

namespace delovar {

// Worked example: value 1,000,000 and percent 3 give income 300, sell price 1,000 and buy price
// 2,500.
void recomputeCompany(Company& c) {
    // value / 100 / 100 × percent, each step in floating point.
    c.income = fit32(roundHalfEven(static_cast<double>(c.value) / 100.0 / 100.0 * c.percent), "доход от акций");
    // The products are formed in 64 bits, so any 32-bit value fits.
    c.sellPrice = fit32(roundHalfEven(static_cast<double>(std::int64_t{c.value} * 10) / 100.0 / 100.0), "цена продажи");
    c.buyPrice = fit32(roundHalfEven(static_cast<double>(std::int64_t{c.value} * 25) / 100.0 / 100.0), "цена акции");
}

void refreshExchange(Game& game) {
    WindowModel& w = game.main();
    for (std::size_t i = 0; i < kCompanyBoxStems.size(); ++i) {
        Company& c = game.state().companies[i];
        recomputeCompany(c);
        const std::string stem(kCompanyBoxStems[i]);
        w["txtdahod" + stem].text = decimal(c.income);
        w["txtstoimost" + stem].text = decimal(c.value);
        w["txtstoimostakcii" + stem].text = decimal(c.buyPrice);
        w["txtprodazaakcii" + stem].text = decimal(c.sellPrice);
        w["txtpr" + stem].text = decimal(c.percent);
    }
}

void removeShareIncome(Game& game) {
    GameState& s = game.state();
    for (const Company& c : s.companies) add32(s.income, -std::int64_t{c.income}, "доход в сезон");
}

void addShareIncome(Game& game) {
    GameState& s = game.state();
    for (const Company& c : s.companies) add32(s.income, c.income, "доход в сезон");
}

}  // namespace delovar
