#pragma once
// Keeps the game in progress in the data folder at every rest, so that the
// next program start resumes it as it was left, and forgets it when the
// game is over.

#include <optional>
#include <string>

#include "journal/journal.h"
#include "persist/data_folder.h"
#include "persist/file_writer.h"

namespace delovar {

class Game;

class GameKeeper {
public:
    // The journal's history is kept with the game.
    GameKeeper(const DataFolder& folder, std::shared_ptr<Journal> journal)
        : folder_(folder),
          journal_(std::move(journal)),
          writer_(folder.keptGame(), std::string(DataFolder::kKeptGame)) {}

    // At program start: resumes the kept game, if there is one that can be
    // read. One that cannot is set aside under another name and the player
    // is told; the program then starts as with none.
    void resume(Game& game);
    // Has the game as it stands written when it differs from the kept one;
    // the writing goes on beside the game. A write that failed is told to
    // the player once, until one succeeds, and tried again.
    void keep(Game& game);
    // The same for the close box, waiting until the game is on disk; false,
    // and the player told, when it could not be written.
    bool keepForClosing(Game& game);
    // The game is over: no game is kept any more.
    void forget();

private:
    void setAside(Game& game, const std::string& why);

    void tell(Game& game, const std::string& why, std::string_view what);
    std::string text(const Game& game);

    const DataFolder& folder_;
    std::shared_ptr<Journal> journal_;
    std::string kept_;  // what the kept game's file holds, or is about to
    // The history's lines, made again only when the journal has changed.
    std::string historyText_;
    std::optional<std::uint64_t> historyRevision_;
    bool told_ = false;  // the player knows that keeping fails
    FileWriter writer_;  // last: it stops, finishing its work, before the rest goes
};

}  // namespace delovar
