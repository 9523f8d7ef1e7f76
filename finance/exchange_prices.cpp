/*
 * Derives each company's share income and prices, shows them in the main window's grid through
 * control references resolved once, and moves the summed share income out of or back into the
 * season income. refreshExchange recomputes every company and then writes its row of five boxes,
 * so state and grid agree after each call.
 */
#include "finance/exchange.h"
#include "finance/finance.h"

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar {

// Worked example: value 2,000,000 and percent 10 give income 2,000, sell price 2,000 and buy price
// 5,000.
void recomputeCompany(Company& c) {
    // value / 100 / 100 × percent, each step in floating point.
    c.income = fit32(roundHalfEven(static_cast<double>(c.value) / 100.0 / 100.0 * c.percent), "доход от акций");
    // The products are formed in 64 bits, so any 32-bit value fits.
    c.sellPrice = fit32(roundHalfEven(static_cast<double>(std::int64_t{c.value} * 10) / 100.0 / 100.0), "цена продажи");
    c.buyPrice = fit32(roundHalfEven(static_cast<double>(std::int64_t{c.value} * 25) / 100.0 / 100.0), "цена акции");
}

namespace {

// The grid's boxes, a row of five per company, found once.
using GridRow = std::array<ControlRef, kGridColumns.size()>;
// Resolves one row of references per company key, column by column in kGridColumns order, so
// grid[i][column] is company i's box for that column.
std::vector<GridRow> gridBoxes(const Form& form) {
    std::vector<GridRow> rows;
    for (std::size_t company = 0; company < kCompanyKeys.size(); ++company) {
        GridRow& row = rows.emplace_back(GridRow{});
        for (std::size_t column = 0; column < kGridColumns.size(); ++column)
            row[column] = form.ref(gridBox(kGridColumns[column], company));
    }
    return rows;
}

}  // namespace

void refreshExchange(Game& game) {
    WindowModel& w = game.main();
    // Built on the first call from that call's main form and reused afterwards, so the box names
    // are looked up only once.
    static const std::vector<GridRow> grid = gridBoxes(w.form());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        Company& c = game.state().companies[i];
        recomputeCompany(c);
        // In the order of kGridColumns.
        const std::array<std::int32_t, kGridColumns.size()> shown = {c.income, c.value, c.buyPrice, c.sellPrice,
                                                                     c.percent};
        for (std::size_t column = 0; column < shown.size(); ++column) w[grid[i][column]].text = decimal(shown[column]);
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
