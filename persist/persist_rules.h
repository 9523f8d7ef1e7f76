#pragma once
// The main window's Save and Load buttons, and keeping the game in progress
// in the player's data folder.

#include <memory>

#include "core/game.h"
#include "persist/data_folder.h"
#include "persist/game_keeper.h"

namespace delovar {

// Save and Load. With a data folder (`folder` not null) a bare name lies in
// its saves/, "~" is the home folder, and the load box offers the games
// found there and those used lately.
void installPersistRules(Rules& rules, const DataFolder* folder);

// The game in progress kept in the folder at every rest, resumed at the
// next program start and forgotten when the game is over; the keeper, for
// the close box. A copy of the program that cannot keep its game there,
// since another copy holds the folder, says so at its start and gives null.
std::shared_ptr<GameKeeper> installKeeping(Rules& rules, const DataFolder& folder);

}  // namespace delovar
