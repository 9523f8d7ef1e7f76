#pragma once
// Saving the running game to a file and loading one back.

#include "core/game_state.h"

namespace delovar {

class Game;

// `cmdsave`: asks where, writes the file safely, then the status refresh.
void saveGame(Game& game);

// `cmdload`: asks from where; a file that is good throughout replaces the
// running game, any other leaves it as it was and tells the player why.
void loadGame(Game& game);

// Makes a checked state (see loadedGame) the running game: the ownership
// boxes and the staff's buttons follow its flags, then the status panel,
// the price boxes and the exchange are shown anew.
void showLoadedGame(Game& game, GameState loaded);

}  // namespace delovar
