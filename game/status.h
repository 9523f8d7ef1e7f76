#pragma once
// The status refresh: the two derived money values and the status panel.

namespace delovar {

class Game;
struct GameState;

// interest = deposit × 5 / 100 rounded; netWorth = cash + real estate + deposit.
void recomputeStatus(GameState& state);

// Recomputes and writes the twelve boxes of the status panel.
void refreshStatus(Game& game);

}  // namespace delovar
