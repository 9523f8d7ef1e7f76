#pragma once
// From the bytes of a saved game to a game ready to play on: the file is
// read and checked whole, and only a file that is good throughout gives a
// new state, so a bad file never touches the running game.

#include <string_view>
#include <variant>

#include "core/game_state.h"
#include "persist/saved_game_text.h"

namespace delovar {

// The running game's state with the file's 165 values, its ownership flags
// rebuilt from the marks (every flag cleared first) and the worker wages,
// which the file does not keep, spread again from `expenses`. The values the
// file does not hold (the run's values, `newsLine`) stay those of `running`.
std::variant<GameState, FileFault> loadedGame(std::string_view bytes, const GameState& running);

// Values that must agree with each other (the season's name with its
// number, the wages with the workers), as a fault on the line of the first
// that does not; nullopt when they agree.
std::optional<FileFault> disagreement(const GameState& state);

// The wages of entries 1..`workers` of `workerWages`: the workers'
// share of `expenses` (what the owned assets and hired staff do not take),
// spread evenly, the latest hired taking the remainder one each. Entries
// after the last worker, up to 50, become 0. A share too large for a
// worker's wage is a fault of `expenses`'s line.
std::optional<FileFault> rebuildWorkerWages(GameState& state);

}  // namespace delovar
