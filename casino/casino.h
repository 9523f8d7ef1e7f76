#pragma once
// The casino: the entrance, the chips, the roulette and the slot machine.

#include "core/game.h"

namespace delovar {

void installCasinoRules(Rules& rules);

}  // namespace delovar
