#pragma once
// `cennik`, the season's price list: nineteen draws, one per price.

namespace delovar {

class Game;

void drawPrices(Game& game);

// Writes the nineteen prices of the state into their boxes.
void showPrices(Game& game);

}  // namespace delovar
