#pragma once
// The kept game as text: a game in progress, written at every rest and read
// back at the next program start. UTF-8, one item a line:
//
//   delovar kept game 4               the format and its version
//   history N N ... "SEASON"          an entry of the history: its figures, in
//                                     the order of historyFigures(), and season
//   event "TEXT"                      what the player was told, of the last entry
//   state NAME VALUE                  every value of GameState, by name
//   control NAME VALUE VISIBLE "TEXT" the main window's controls, by name
//   window NAME                       a modeless window left open
//   played BOOL                       whether the game is in progress
//   check HEX                         FNV-1a (64 bits) of every line above
//
// The history comes first, since it changes least: the lines of the seasons
// already closed, and their check, are made once (KeptGameMaker), and only
// the rest after them is made at every rest. Version 3 had the history after
// the other lines; it is read as well.
// Reading is strict: every value of the state once, every name known, each
// value of its kind and width, and the check matching, or nothing is read.
// A control the file does not name keeps its form's first look, so a main
// window that gained controls still resumes an older file. Version 1 had no
// history: its game resumes with none, and the history starts anew from it.
// Versions 1 and 2 did not say whether the game was in progress: such a game
// is taken to be, so that "NEW" and "Выход" rather ask once too often.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "journal/journal.h"
#include "persist/saved_game_text.h"
#include "persist/storage.h"

namespace delovar {

inline constexpr int kKeptGameVersion = 4;

// The largest kept game read. What the game writes stays far below: a game
// is some ten kilobytes with a name of at most a saved game's megabyte, and
// its history at most one entry a season from the age of 14 to 121, each
// with at most kEventsKept events of kLongestEvent bytes (twice that quoted),
// some 25 MiB at the very worst. Anything larger is not a kept game.
inline constexpr std::size_t kLargestKeptGame = 64 << 20;

// The forms by window name, as Rules::form gives them.
using FormLookup = std::function<const Form*(std::string_view window)>;

std::string keptGameText(const GameInProgress& game, const FormLookup& forms,
                         const std::vector<HistoryEntry>& history = {});

// Makes the kept game's text at every rest with the closed seasons' part
// made only when a season closes: its cost does not grow with the history.
// The text is always the one keptGameText makes.
class KeptGameMaker {
public:
    // `historyBegun` is the journal's Journal::historyBegun(): while it
    // stays, the entries of `history` before its last are taken to be those
    // of the last call.
    KeptGameText text(const GameInProgress& game, const FormLookup& forms, const std::vector<HistoryEntry>& history,
                      std::uint64_t historyBegun);

private:
    std::shared_ptr<const std::string> closed_;  // the header and the closed entries
    std::size_t closedEntries_ = 0;
    std::uint64_t closedHash_ = 0;  // the check's hash of closed_
    std::optional<std::uint64_t> begun_;
};

// The history, when `history` is given, goes there.
std::variant<GameInProgress, FileFault> readKeptGame(std::string_view text, const FormLookup& forms,
                                                     std::vector<HistoryEntry>* history = nullptr);

}  // namespace delovar
