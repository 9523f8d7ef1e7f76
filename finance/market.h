#pragma once
// The market's season: bad news for the companies and the move of their
// values. The season step calls both.

namespace delovar {

class Game;

// `proverkapogoda`: one news draw. Sets `pogoda`; every news cell that holds
// the draw sets its company's `trouble` and writes its line into `t(stroka)`
// of the open season results window "et", advancing `stroka`.
void drawNews(Game& game);

// `cennikbirza`: one draw per company, in company order; each value gains its
// random rise and loses `trouble` times its penalty. The grid is not
// rewritten here: `poroverkabirza` follows.
void moveMarket(Game& game);

}  // namespace delovar
