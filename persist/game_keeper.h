#pragma once
// Keeps the game in progress in the storage at every rest, so that the next
// program start resumes it as it was left, and forgets it when the game is
// over.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "journal/journal.h"
#include "persist/kept_game.h"
#include "persist/storage.h"

namespace delovar {

class Game;

class GameKeeper {
public:
    // The journal's history is kept with the game.
    GameKeeper(const Storage& storage, std::shared_ptr<Journal> journal)
        : storage_(storage), journal_(std::move(journal)) {}
    ~GameKeeper() { storage_.finishKeeping(); }
    GameKeeper(const GameKeeper&) = delete;
    GameKeeper& operator=(const GameKeeper&) = delete;

    // At program start: resumes the kept game, if there is one that can be
    // read. One that cannot is set aside under another name and the player
    // is told; the program then starts as with none.
    void resume(Game& game);
    // Hands the game as it stands to the storage when it differs from the
    // kept one. A keeping that failed is told to the player once, until one
    // succeeds, and tried again.
    void keep(Game& game);
    // The same for the close box, waiting until the game is kept; false,
    // and the player told, when it could not be.
    bool keepForClosing(Game& game);
    // The game is over: no game is kept any more.
    void forget();

private:
    void setAside(Game& game, const std::string& why);
    void tell(Game& game, const std::string& why, std::string_view what);
    KeptGameText text(const Game& game);

    const Storage& storage_;
    std::shared_ptr<Journal> journal_;
    KeptGameMaker maker_;
    std::optional<KeptGameText> kept_;  // what the storage keeps, or is about to
    bool told_ = false;                 // the player knows that keeping fails
};

}  // namespace delovar
