#pragma once
// The main window's Save and Load buttons.

#include "core/game.h"

namespace delovar {

void installPersistRules(Rules& rules);

}  // namespace delovar
