#pragma once
// What the doctor says about a health level.

#include <cstdint>
#include <string_view>

#include "core/game.h"

namespace delovar::health {

// The report window `zdorov`, opened by `cmdzdorovie` and closed by its OK.
void installReport(Rules& rules);

// The report's first line for a level from -5 to 5; empty for any other level.
std::string_view verdict(std::int16_t health);

}  // namespace delovar::health
