/*
 * Lists the open casino window's variables as name and value pairs, taken from the Casino held in
 * the window's locals. The order is cash, chip total, bets, drawn number, the thirteen marks, then
 * a count and a chips entry for each package lot.
 */
#include <any>

#include "casino/casino.h"
#include "casino/chips.h"

namespace delovar {

std::vector<std::pair<std::string, std::int64_t>> casinoValues(const WindowModel& casino) {
    // The cast to a reference throws std::bad_any_cast when the locals hold no Casino.
    const auto& c = std::any_cast<const casino::Casino&>(casino.locals);
    std::vector<std::pair<std::string, std::int64_t>> values = {
        {"deneg", c.cash}, {"vsegofishek", c.chipCount}, {"stavki", c.bets}, {"chislo", c.drawnNumber}};
    for (std::size_t field = 0; field < c.marked.size(); ++field)
        values.emplace_back("pole(" + std::to_string(field) + ")", c.marked[field]);
    for (std::size_t i = 0; i < casino::kPackages.size(); ++i) {
        const std::string lot = "fishki(" + std::to_string(casino::kPackages[i].size) + ")";
        values.emplace_back(lot + ".count", c.lots[i].count);
        values.emplace_back(lot + ".chips", c.lots[i].chips);
    }
    return values;
}

}  // namespace delovar
