#pragma once
// Keeps the game in progress in the data folder at every rest, so that the
// next program start resumes it as it was left, and forgets it when the
// game is over.

#include <string>

#include "persist/data_folder.h"

namespace delovar {

class Game;

class GameKeeper {
public:
    explicit GameKeeper(const DataFolder& folder) : folder_(folder) {}

    // At program start: resumes the kept game, if there is one that can be
    // read. One that cannot is set aside under another name and the player
    // is told; the program then starts as with none.
    void resume(Game& game);
    // Writes the game as it stands when it differs from the kept one; false
    // when the write failed. A failure is told to the player once until a
    // write succeeds; when the player is closing the game, every time.
    bool keep(Game& game, bool closing = false);
    // The game is over: no game is kept any more.
    void forget(Game& game);

private:
    void setAside(Game& game, const std::string& why);

    const DataFolder& folder_;
    std::string kept_;      // what the kept game's file holds, as far as this copy knows
    bool failing_ = false;  // the player knows that keeping fails
};

}  // namespace delovar
