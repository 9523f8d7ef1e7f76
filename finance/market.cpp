/*
 * Runs the season's market step. drawNews picks one number, marks every company whose news cell
 * holds it, and writes a line per hit into the results window. moveMarket shifts every company's
 * value by a random rise less its trouble penalty.
 */
#include "finance/market.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "finance/market_table.h"

namespace delovar {
namespace {

constexpr int kNewsDrawRange = 150;
constexpr std::string_view kSeasonResults = "et";

}  // namespace

void drawNews(Game& game) {
    GameState& s = game.state();
    s.newsDraw = fit16(drawScaled(game.random(), kNewsDrawRange), "погода");
    WindowModel& results = game.window(kSeasonResults);
    for (const CompanyNews& news : newsTable()) {
        for (std::size_t i = 0; i < news.draws.size(); ++i) {
            const auto& cell = news.draws[i];
            // Each matching cell counts: draw 13 hits the second row at severity 4 and the seventh
            // at severity 2, writing two lines in that order and advancing newsLine by two.
            if (std::find(cell.begin(), cell.end(), s.newsDraw) == cell.end()) continue;
            const int severity = kWorstSeverity - static_cast<int>(i);
            s.companies[news.company].trouble = static_cast<std::int16_t>(severity);
            results["t(" + decimal(s.newsLine) + ")"].text =
                std::string(news.name) + " - " + std::string(newsTemplate(severity));
            add16(s.newsLine, 1, "строка");
        }
    }
}

void moveMarket(Game& game) {
    GameState& s = game.state();
    for (std::size_t i = 0; i < s.companies.size(); ++i) {
        Company& c = s.companies[i];
        const MarketMove& move = kMarketMoves[i];
        const double r = game.random().uniform();
        const std::int64_t penalty = std::int64_t{c.trouble} * move.penalty;
        c.value = fit32(roundHalfEven(r * move.rise + c.value - static_cast<double>(penalty)), "стоимость компании");
    }
}

}  // namespace delovar
