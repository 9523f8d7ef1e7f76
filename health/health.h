#pragma once
// Health: the doctor's report and emergency hospitalisation.

#include "core/game.h"

namespace delovar {

void installHealthRules(Rules& rules);

}  // namespace delovar
