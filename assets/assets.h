#pragma once
// The buy/sell panel: workers, staff, property, businesses, and the social
// ladder: six steps, climbed one at a time with a lawyer, the property each
// step asks for, and a four-year break after every attempt.

#include <cstdint>
#include <string_view>

namespace delovar {

struct GameState;
struct Rules;

void installAssetRules(Rules& rules);

// At every season end: without a lawyer the step is lost; otherwise it falls
// to the highest step not above it whose property is all owned.
void reviewRank(GameState& state);
// The name of a step of the ladder, from "Обычный человек" up to "Деловар";
// empty for a number that is no step.
std::string_view rankName(std::int32_t rank);
// At every change of year: one more year of the break, held at four.
void countBreakYear(GameState& state);

}  // namespace delovar
