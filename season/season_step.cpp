#include "season/season.h"

#include <algorithm>

#include "assets/assets.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/season_names.h"
#include "finance/finance.h"
#include "forms/names.h"
#include "game/price_list.h"
#include "game/status.h"
#include "season/incidents.h"
#include "season/lifespan.h"
#include "season/year_end.h"

namespace delovar {
namespace {

constexpr int kNewsDraws = 3;
constexpr std::int16_t kBestHealth = 5;
constexpr std::int16_t kWorstHealth = -5;
constexpr std::int16_t kAccidentAge = 121;

// One draw in twenty moves health by a level: up with a doctor, down without.
void doctorRoll(Game& game) {
    GameState& s = game.state();
    s.doctorRoll = 0;
    s.doctorRoll = static_cast<std::int16_t>(drawScaled(game.random(), 20));
    if (s.doctorRoll != 2) return;
    if (s.staff[Doctor].hired)
        s.health = std::min<std::int16_t>(static_cast<std::int16_t>(s.health + 1), kBestHealth);
    else
        s.health = std::max<std::int16_t>(static_cast<std::int16_t>(s.health - 1), kWorstHealth);
}

// After the player has read the season's news: the market moves and the
// next season's prices and loan are set.
void afterTheNews(Game& game) {
    GameState& s = game.state();
    moveMarket(game);
    refreshExchange(game);
    addShareIncome(game);
    drawPrices(game);
    s.loan = fit32(addPercent(s.loan, s.loan, 5), "кредит");
    refreshStatus(game);
}

}  // namespace

void endSeason(Game& game) {
    GameState& s = game.state();
    if (++s.seasonNumber == 5) endYear(game);
    s.seasonName = std::string(seasonName(s.seasonNumber));
    for (Company& c : s.companies) c.trouble = 0;
    reviewRank(s);
    doctorRoll(game);
    if (!s.staff[Guards].hired) streetIncident(game);
    checkLifespan(game);

    // The season's money: the stakes' income is booked from the values
    // before the market moves.
    removeShareIncome(game);
    std::int64_t shares = 0;
    for (const Company& c : s.companies) shares += c.income;
    s.cash = fit32(std::int64_t{s.cash} + s.income - s.expenses + shares, "наличные");

    if (s.age >= s.lifespan) {
        game.message("Смерть", "Вы умерли собственной смертью");
        game.gameOver(kEndedOld);
    }
    if (s.age == kAccidentAge) {
        game.message("Смерть", "В один прекрасный день вас нечайно сбила машина");
        game.gameOver(kEndedAccident);
    }
    checkWin(game);

    game.openWindow(kResultsWindow, Modality::Modal, afterTheNews);
    s.newsLine = 0;
    for (int i = 0; i < kNewsDraws; ++i) drawNews(game);
}

void installSeasonRules(Rules& rules) {
    rules.onClick(kMainWindow, "cmdendturn", endSeason);
    rules.onClick(kResultsWindow, "cmdok", [](Game& g) { g.closeWindow(kResultsWindow); });
}

}  // namespace delovar
