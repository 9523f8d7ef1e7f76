#include "season/season_step.h"

#include <algorithm>

#include "assets/ladder.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/price_list.h"
#include "core/season_names.h"
#include "core/status.h"
#include "finance/exchange.h"
#include "finance/market.h"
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
    s.brosok = 0;
    s.brosok = static_cast<std::int16_t>(drawScaled(game.random(), 20));
    if (s.brosok != 2) return;
    if (s.staff[Vrach].hired)
        s.zdorovie = std::min<std::int16_t>(static_cast<std::int16_t>(s.zdorovie + 1), kBestHealth);
    else
        s.zdorovie = std::max<std::int16_t>(static_cast<std::int16_t>(s.zdorovie - 1), kWorstHealth);
}

// After the player has read the season's news: the market moves and the
// next season's prices and loan are set.
void afterTheNews(Game& game) {
    GameState& s = game.state();
    cennikbirza(game);
    poroverkabirza(game);
    plusdohod(game);
    cennik(game);
    s.kredit = fit32(addPercent(s.kredit, s.kredit, 5), "кредит");
    proverka(game);
}

}  // namespace

void endSeason(Game& game) {
    GameState& s = game.state();
    if (++s.nomersezona == 5) endYear(game);
    s.sezon = std::string(seasonName(s.nomersezona));
    for (Company& c : s.companies) c.trouble = 0;
    reviewRank(s);
    doctorRoll(game);
    if (!s.staff[Ohrana].hired) pizdelka(game);
    proverkanadolgojitie(game);

    // The season's money: the stakes' income is booked from the values
    // before the market moves.
    minusdohod(game);
    std::int64_t shares = 0;
    for (const Company& c : s.companies) shares += c.income;
    s.nalichnie = fit32(std::int64_t{s.nalichnie} + s.dohod - s.rashod + shares, "наличные");

    if (s.vozrast >= s.dolgojitie) {
        game.message("Смерть", "Вы умерли собственной смертью");
        game.gameOver();
    }
    if (s.vozrast == kAccidentAge) {
        game.message("Смерть", "В один прекрасный день вас нечайно сбила машина");
        game.gameOver();
    }
    endgame(game);

    game.openWindow("et", Modality::Modal, afterTheNews);
    s.stroka = 0;
    for (int i = 0; i < kNewsDraws; ++i) proverkapogoda(game);
}

void installSeasonRules(Rules& rules) {
    rules.onClick(kMainWindow, "cmdendturn", endSeason);
    rules.onClick("et", "cmdok", [](Game& g) { g.closeWindow("et"); });
}

}  // namespace delovar
