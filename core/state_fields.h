#pragma once
// Every value of GameState by name, in a fixed order: first the 165 values
// of the saved game in the file's order, then the values the file does not
// keep. The saved game, the scripted front end's `print` and `dump`, and
// the tests all read GameState through this one table.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game_state.h"

namespace delovar {

using FieldPtr = std::variant<std::string*, std::int16_t*, std::int32_t*, bool*>;

struct StateField {
    std::string name;  // its outward name: "nalichnie", "bar.price", "zarplatarabochego(51)"
    std::function<FieldPtr(GameState&)> at;
};

// The 165 values of a saved game, in the file's order.
const std::vector<StateField>& savedFields();
// The values a saved game does not keep, in the order `dump` prints them.
const std::vector<StateField>& unsavedFields();

// Looks a value up by name in both lists; nullptr when there is none.
const StateField* findField(std::string_view name);

// The value as the scripted front end prints it: plain decimal for numbers,
// True/False for Booleans, a string as it is (the caller quotes it).
std::string fieldText(const StateField& field, const GameState& state);

}  // namespace delovar
