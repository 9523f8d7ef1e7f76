#pragma once
// Saving the running game to a file and loading one back.

#include "core/game_state.h"

namespace delovar {

class DataFolder;
class Game;

// `cmdsave`: asks where, writes the file safely, then the status refresh
// and a notice of where the file went. `folder` may be null.
void saveGame(Game& game, const DataFolder* folder);

// `cmdload`: asks from where; a file that is good throughout replaces the
// running game, any other leaves it as it was and tells the player why.
// A file saved or loaded is remembered in `folder`, when there is one.
// True when a game was loaded.
bool loadGame(Game& game, const DataFolder* folder);

// Makes a checked state (see loadedGame) the running game: the ownership
// boxes and the staff's buttons follow its flags, then the status panel,
// the price boxes and the exchange are shown anew.
void showLoadedGame(Game& game, GameState loaded);

}  // namespace delovar
