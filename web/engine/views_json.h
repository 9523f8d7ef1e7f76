#pragma once
// What the page reads of the game, as JSON: every window's form, what the
// open windows show now, and the journal.

#include <string>

#include "play/play.h"

namespace delovar::web {

std::string formsJson();
std::string windowsJson(const Game& game);
std::string journalJson(const Journal& journal);

}  // namespace delovar::web
