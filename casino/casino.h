#pragma once
// The casino: the entrance, the chips, the roulette and the slot machine.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

namespace delovar {

void installCasinoRules(Rules& rules);

// The open casino window's own variables by their outward names: `deneg`,
// `vsegofishek`, `stavki`, `chislo`, `pole(0)` to `pole(12)`, and
// `fishki(N).count` and `fishki(N).chips` for each package size N.
std::vector<std::pair<std::string, std::int64_t>> casinoValues(const WindowModel& casino);

}  // namespace delovar
