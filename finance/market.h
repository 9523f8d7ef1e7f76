#pragma once
// The market's season: bad news for the companies and the move of their
// values. The season step calls both.

namespace delovar {

class Game;

// One news draw. Sets `newsDraw`; every news cell that holds
// the draw sets its company's `trouble` and writes its line into `t(newsLine)`
// of the open season results window, advancing `newsLine`.
void drawNews(Game& game);

// One draw per company, in company order; each value gains its
// random rise and loses `trouble` times its penalty. The grid is not
// rewritten here: `refreshExchange` follows.
void moveMarket(Game& game);

}  // namespace delovar
