#pragma once
// The market's data: which news draw hits which company how hard, the news
// texts, and each company's random rise and penalty per severity step.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace delovar {

inline constexpr int kWorstSeverity = 5;

// One company's row of the news table. `draws[i]` lists the draws that give
// severity 5 - i, so a walk over `draws` goes from severity 5 down to 1.
struct CompanyNews {
    CompanyId company;
    std::string_view name;  // as the news line says it: Misumi, not Mitsumi
    std::array<std::vector<int>, kWorstSeverity> draws;
};

// The rows in the order the draw is tested against them.
const std::array<CompanyNews, 10>& newsTable();

// The text after "<name> - " for a severity from 1 to 5.
std::string_view newsTemplate(int severity);

struct MarketMove {
    std::int32_t rise;     // the random rise reaches up to this
    std::int32_t penalty;  // taken off per severity step
};

// In company order.
extern const std::array<MarketMove, 10> kMarketMoves;

}  // namespace delovar
