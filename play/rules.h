#pragma once
// The whole game: every window and every handler, wired into one table.

#include <memory>

#include "core/game.h"
#include "journal/journal.h"

namespace delovar {

class Storage;

// With the player's storage (a data folder), or null for a program that
// keeps nothing between runs. The storage must outlive the rules. The journal holds the
// game's history and the records; a front end that shows them passes its own.
Rules makeRules(const Storage* data = nullptr, std::shared_ptr<Journal> journal = nullptr);

}  // namespace delovar
