#pragma once
// The saved game as text: the 165 values of a game in a fixed order, one a
// line, in the Windows-1251 code page, every line ending with CR LF.
// Numbers are written " 123 " and "-5 ", Booleans "True" and "False",
// strings as they are. Reading is strict: every line must hold a value of
// its kind that fits its width and its range.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_state.h"

namespace delovar {

inline constexpr std::string_view kSavedGameExtension = ".kpx";
// A saved game has 165 short lines; anything far larger is not one.
inline constexpr std::size_t kLargestSavedGame = 1 << 20;

// What is wrong with a saved game, for the player.
struct FileFault {
    int line = 0;      // 1..165; 0 when the fault lies with the file as a whole
    std::string what;  // "число вне пределов от 0 до 50"

    bool operator==(const FileFault&) const = default;
};

// "строка 9 — число вне пределов от 0 до 50", or `what` alone for the whole file.
std::string describe(const FileFault& fault);

// The file's bytes, or why a value cannot be written (a string with a line
// break or a character that Windows-1251 does not have).
std::variant<std::string, FileFault> savedGameText(const GameState& state);

// Reads the 165 values of a file into `into`, the other values of `into`
// untouched. On a fault `into` may be half written: read into a copy.
std::optional<FileFault> readSavedValues(std::string_view bytes, GameState& into);

// The first of the 165 values that lies outside the range a saved game
// allows it, as a fault on its line; nullopt when all are inside.
std::optional<FileFault> valueOutOfRange(const GameState& state);

}  // namespace delovar
