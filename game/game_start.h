#pragma once
// The start of a game: the player's name and age, the start values, the
// secret names, the first prices and the status panel.

#include <cstdint>
#include <optional>
#include <string_view>

namespace delovar {

class Game;
struct GameState;

// The age typed by the player: blanks around it allowed, a fraction with "."
// rounded half to even. nullopt when it is no number or does not fit 16 bits.
std::optional<std::int16_t> parseAge(std::string_view text);
// Whether the text is a number in the form parseAge reads, whatever its size.
bool isNumberText(std::string_view text);

// The two questions of the first game of a run, with their defaults and the
// under-age rule. A name the saved game could not hold, or an age that is no
// number or does not fit 16 bits, is refused, saying which, and asked again.
void askNameAndAge(Game& game);

// Every per-game start value, on a state whose per-game values are all zero.
void applyStartValues(GameState& state);

// The secret names: "%%%" starts with 1000000, "kvartirant" with 10000000.
void applySecretNames(GameState& state);

// The state a restarted game starts from: the player's name and first age
// carry over, and the questions are not asked again.
GameState nextGame(const GameState& ended);

// A kept game opened again at the program's start counts as restarted too:
// a new game after it asks no questions.
void resumedGame(Game& game);

// The whole start up to the status refresh: questions (first game only),
// start values, secret names, price list, status panel. The exchange's
// first recomputation follows it.
void startGame(Game& game);

}  // namespace delovar
