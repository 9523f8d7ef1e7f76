#pragma once
// Where the game keeps what belongs to the player: the kept game, the
// records, the saved games and the list of those used lately. The rules see
// only these interfaces; the data folder on the file system (DataFolder) is
// one implementation, a browser's key-value storage another. What goes in
// and out is the text of the shared formats (kept_game.h, records_file.h,
// saved_game_text.h): the formats are the same whatever keeps them.
//
// A storage object is a handle to something outside the program, so its
// operations are const; several rules hold it at once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "journal/journal.h"

namespace delovar {

// Why something could not be read or written, for the player.
struct StorageFailure {
    std::string why;
};

// What a game's file that is far too large is told, whoever reads it.
inline constexpr std::string_view kFileTooLarge = "файл слишком велик для сохранённой игры";

// The files of a game that the player may bring from elsewhere: a saved
// game, or a kept game with its history.
enum class GameFile { Saved, Kept };
// The largest such file the game reads: anything larger is refused unread.
std::size_t largestGameFile(GameFile kind);

// Why an answer to the save or load box names no saved game, for the player.
struct NoFileNamed {
    std::string why;
};

// The saved games, named as the player types them in the save and load boxes.
class SavedGameStore {
public:
    virtual ~SavedGameStore() = default;

    // The saved game an answer names (for the file system, its path with
    // ".kpx"), or why it names none.
    virtual std::variant<std::string, NoFileNamed> savedGameName(std::string_view answer) const = 0;
    // Replaces the game saved under `name` whole, or leaves it as it was:
    // why it failed, or nullopt.
    virtual std::optional<std::string> writeSavedGame(const std::string& name, const std::string& bytes) const = 0;
    virtual std::variant<std::string, StorageFailure> readSavedGame(const std::string& name) const = 0;

    // What the load box offers and where its file dialog opens; a store
    // without them gives the player the plain input box.
    virtual bool offersSavedGames() const { return false; }
    virtual std::string savesFolder() const { return {}; }
    // Answers that lead to saved games there now, the ones used lately first.
    virtual std::vector<std::string> offeredSavedGames() const { return {}; }
    // Puts a saved game first among those used lately.
    virtual void rememberSavedGame(const std::string& /*name*/) const {}
};

// The records as read, or with a game added, and what the player is told
// when they could not be read or written.
struct RecordsOutcome {
    RecordTable table;
    std::optional<std::size_t> place;  // of the game added
    std::optional<std::string> trouble;
    bool damagedInPlace = false;  // damaged and could not be set aside: not written over
};

// The kept game's text in two parts, joined in this order. The first, the
// seasons already closed, is made again only when a season ends, and is
// shared, not copied, from one rest to the next; the second, the rest of
// the game, is made at every rest.
struct KeptGameText {
    std::shared_ptr<const std::string> closedSeasons;
    std::string rest;

    std::string joined() const { return (closedSeasons ? *closedSeasons : std::string()) + rest; }
    bool operator==(const KeptGameText& other) const {
        return closedSeasons == other.closedSeasons && rest == other.rest;
    }
};

class Storage : public SavedGameStore {
public:
    // True for the copy of the program that keeps its game here; a second
    // copy running meanwhile saves and loads games but keeps none.
    virtual bool keepsGames() const = 0;

    // The kept game. Its name, for the player's messages.
    virtual std::string keptGameName() const = 0;
    virtual bool hasKeptGame() const = 0;
    virtual std::variant<std::string, StorageFailure> readKeptGame() const = 0;
    // Puts a kept game that cannot be read aside under a name of its own,
    // never deleting it: that name, or why it could not be done.
    virtual std::variant<std::string, StorageFailure> setKeptGameAside() const = 0;
    // Replaces the kept game whole with `text`, or leaves it as it was; a
    // crash meanwhile leaves one or the other. An implementation may do it
    // later, in the order asked; a newer text may then take the place of
    // one not yet begun.
    virtual void keepGame(KeptGameText text) const = 0;
    virtual void forgetKeptGame() const = 0;
    // Waits until all that was asked of keepGame and forgetKeptGame is done.
    virtual void finishKeeping() const {}
    // Why the last of them done failed, or nullopt.
    virtual std::optional<std::string> keepingFailure() const = 0;

    // The records, shared by every copy of the program: read as they stand,
    // or a game added under a lock, so that two copies adding at once both
    // keep theirs.
    virtual RecordsOutcome readRecords() const = 0;
    virtual RecordsOutcome addRecord(const Record& record) const = 0;
};

}  // namespace delovar
