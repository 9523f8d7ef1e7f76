#pragma once
// The whole game: every window and every handler, wired into one table.

#include "core/game.h"

namespace delovar {

class DataFolder;

// With the player's data folder, or null for a program that keeps nothing
// between runs. The folder must outlive the rules.
Rules makeRules(const DataFolder* data = nullptr);

}  // namespace delovar
