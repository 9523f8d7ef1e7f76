#pragma once
// Buying and selling what the player owns: businesses and personal property
// follow the same steps, each kind with its own rates, texts and credit steps.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_state.h"

namespace delovar {

struct Rules;

struct HoldingTerms {
    std::string_view ownedTitle;
    std::string_view ownedText;
    std::string_view cashText;  // title "Нет денег"
    std::int64_t upkeepRate;    // % of the price paid, added to the season's expenses
    std::int64_t incomeRate;    // % of the price paid, added to the season's income
    std::int16_t workersNeeded;
    std::string_view workersText;  // title "Нет рабочих"
    std::int32_t creditStep;       // what owning it adds to the credit limit
};

// One record seen the same way for a business and a piece of property;
// `income` is null for what earns nothing.
struct Holding {
    bool& owned;
    std::int16_t& mark;
    std::int32_t price;
    std::int32_t& paid;
    std::int32_t& upkeep;
    std::int32_t* income;
};

using HoldingOf = Holding (*)(GameState& state, std::size_t index);

// Wires "cmd<key>" to buying and "chk<key>" to selling, row by row.
void installHoldings(Rules& rules, std::span<const std::string_view> keys, std::span<const HoldingTerms> terms,
                     HoldingOf holdingOf);

}  // namespace delovar
