#pragma once
// The whole game: every window and every handler, wired into one table.

#include "core/game.h"

namespace delovar {

Rules makeRules();

}  // namespace delovar
