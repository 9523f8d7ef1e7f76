#pragma once
// The status refresh: the two derived money values and the status panel.

namespace delovar {

class Game;
struct GameState;

// procenti = bank × 5 / 100 rounded; sostoyanie = cash + real estate + deposit.
void recomputeStatus(GameState& state);

// `proverka`: recomputes and writes the twelve boxes of the status panel.
void refreshStatus(Game& game);

}  // namespace delovar
