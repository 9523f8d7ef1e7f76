#pragma once
// The kept game as text: a game in progress, written at every rest and read
// back at the next program start. UTF-8, one item a line:
//
//   delovar kept game 2               the format and its version
//   state NAME VALUE                  every value of GameState, by name
//   control NAME VALUE VISIBLE "TEXT" the main window's controls, by name
//   window NAME                       a modeless window left open
//   played BOOL                       whether the game is in progress
//   history N N ... "SEASON"          an entry of the history: its figures, in
//                                     the order of historyFigures(), and season
//   event "TEXT"                      what the player was told, of the last entry
//   check HEX                         FNV-1a (64 bits) of every line above
//
// Reading is strict: every value of the state once, every name known, each
// value of its kind and width, and the check matching, or nothing is read.
// A control the file does not name keeps its form's first look, so a main
// window that gained controls still resumes an older file. Version 1 had no
// history: its game resumes with none, and the history starts anew from it.
// Versions 1 and 2 did not say whether the game was in progress: such a game
// is taken to be, so that "NEW" and "Выход" rather ask once too often.

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "journal/journal.h"
#include "persist/saved_game_text.h"

namespace delovar {

inline constexpr int kKeptGameVersion = 3;

// The largest kept game read. What the game writes stays far below: a game
// is some ten kilobytes with a name of at most a saved game's megabyte, and
// its history at most one entry a season from the age of 14 to 121, each
// with at most kEventsKept events of kLongestEvent bytes (twice that quoted),
// some 25 MiB at the very worst. Anything larger is not a kept game.
inline constexpr std::size_t kLargestKeptGame = 64 << 20;

// The forms by window name, as Rules::form gives them.
using FormLookup = std::function<const FormSpec*(std::string_view window)>;

std::string keptGameText(const GameInProgress& game, const FormLookup& forms,
                         const std::vector<HistoryEntry>& history = {});
// The same with the history's lines made beforehand by keptHistoryText, so
// that a keeper need not make them again while the history stays as it was.
std::string keptGameText(const GameInProgress& game, const FormLookup& forms, std::string_view historyText);
std::string keptHistoryText(const std::vector<HistoryEntry>& history);
// The history, when `history` is given, goes there.
std::variant<GameInProgress, FileFault> readKeptGame(std::string_view text, const FormLookup& forms,
                                                     std::vector<HistoryEntry>* history = nullptr);

}  // namespace delovar
