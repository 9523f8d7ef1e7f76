#pragma once
// Saving the running game to a file and loading one back.

#include "core/game_state.h"

namespace delovar {

class Game;
class SavedGameStore;

// `cmdsave`: asks where, writes the game to the store, then the status
// refresh and a notice of where it went.
void saveGame(Game& game, const SavedGameStore& store);

// `cmdload`: asks from where; a game that is good throughout replaces the
// running game, any other leaves it as it was and tells the player why.
// A game saved or loaded is remembered among those used lately.
// True when a game was loaded.
bool loadGame(Game& game, const SavedGameStore& store);

// Makes a checked state (see loadedGame) the running game: the ownership
// boxes and the staff's buttons follow its flags, then the status panel,
// the price boxes and the exchange are shown anew.
void showLoadedGame(Game& game, GameState loaded);

}  // namespace delovar
