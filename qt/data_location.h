#pragma once
// Where the windowed game keeps the player's data.

#include <QString>

namespace delovar::qt {

// "$XDG_DATA_HOME/delovar" (by default ~/.local/share/delovar): the game's
// application data location, named for the game whatever the application's
// and organisation's names are.
QString playerDataFolder();

}  // namespace delovar::qt
