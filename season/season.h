#pragma once
// The season step, the game's only clock: "Конец сезона".

namespace delovar {

class Game;
struct Rules;

// Ends the season: calendar, health, incidents, lifespan, the season's
// money, the endings, the news in the season results window and, once the
// player has closed it, the market, the new prices and the loan's growth.
void endSeason(Game& game);

void installSeasonRules(Rules& rules);

}  // namespace delovar
