#pragma once
// Emergency hospitalisation: two levels of health for 100000.

#include "core/game.h"

namespace delovar::health {

void installHospital(Rules& rules);

}  // namespace delovar::health
