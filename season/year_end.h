#pragma once
// The change from winter to spring: age, the loan's deadline, the ladder's
// break and the deposit's yearly interest.

namespace delovar {

class Game;

// May end the game (bankruptcy after ten year ends with a loan).
void endYear(Game& game);

}  // namespace delovar
