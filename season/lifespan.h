#pragma once
// Health moves the age of death; the lowest health kills. And the winning check.

namespace delovar {

class Game;

// `proverkanadolgojitie`: one draw at every health level from -5 to 5.
void checkLifespan(Game& game);

// `endgame`: the top rank reached and a net worth of at least 10,000,000 win.
void checkWin(Game& game);

}  // namespace delovar
