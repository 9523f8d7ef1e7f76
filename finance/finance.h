#pragma once
// Money: the bank, and the stock exchange as one concept: the companies'
// prices and the share income, the season's news and the market's move, and
// trading stakes of one percent.

namespace delovar {

class Game;
struct Rules;

// The bank's buttons and the exchange's buy and sell buttons.
void installFinanceRules(Rules& rules);

// Recomputes all ten companies and rewrites the exchange's grid.
void refreshExchange(Game& game);

// Takes the ten companies' income out of `income`, one company after
// another, each step checked against 32 bits.
void removeShareIncome(Game& game);
// Puts the ten companies' income back into `income`, likewise.
void addShareIncome(Game& game);

// One news draw. Sets `newsDraw`; every news cell that holds the draw sets
// its company's `trouble` and writes its line into the open season results
// window, advancing `newsLine`.
void drawNews(Game& game);

// One draw per company, in company order; each value gains its random rise
// and loses `trouble` times its penalty. The grid is not rewritten here:
// refreshExchange follows.
void moveMarket(Game& game);

}  // namespace delovar
