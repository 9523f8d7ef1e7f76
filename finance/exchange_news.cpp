#include "finance/finance.h"

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "finance/exchange_news_table.h"
#include "forms/names.h"

namespace delovar {
namespace {

constexpr int kNewsDrawRange = 150;

// What one draw hits: a company's row and a severity.
struct NewsHit {
    const CompanyNews* news;
    int severity;
};

// For every draw, the cells that hold it, in the table's order (row by row,
// from severity 5 down), which is the order their lines are written in.
const std::array<std::vector<NewsHit>, kNewsDrawRange + 1>& hitsByDraw() {
    static const auto hits = [] {
        std::array<std::vector<NewsHit>, kNewsDrawRange + 1> byDraw;
        for (const CompanyNews& news : newsTable())
            for (std::size_t i = 0; i < news.draws.size(); ++i)
                for (int draw : news.draws[i])
                    byDraw[static_cast<std::size_t>(draw)].push_back({&news, kWorstSeverity - static_cast<int>(i)});
        return byDraw;
    }();
    return hits;
}

}  // namespace

void drawNews(Game& game) {
    GameState& s = game.state();
    s.newsDraw = fit16(drawScaled(game.random(), kNewsDrawRange), "погода");
    WindowModel& results = game.window(kResultsWindow);
    for (const NewsHit& hit : hitsByDraw()[static_cast<std::size_t>(s.newsDraw)]) {
        s.companies[hit.news->company].trouble = static_cast<std::int16_t>(hit.severity);
        results[resultsLine(s.newsLine)].text =
            std::string(hit.news->name) + " - " + std::string(newsTemplate(hit.severity));
        add16(s.newsLine, 1, "строка");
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
