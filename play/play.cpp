/*
 * Finds the values of a window by its name (only the casino window has any) and checks a
 * brought-in game file against the shared forms.
 */
#include "play/play.h"

#include "assets/assets.h"
#include "casino/casino.h"
#include "persist/persist.h"

namespace delovar {

std::vector<std::pair<std::string, std::int64_t>> windowValues(const WindowModel& window) {
    if (window.name() == kCasinoWindow) return casinoValues(window);
    return {};
}

std::optional<std::string> gameFileFault(GameFile kind, std::string_view bytes) {
    return gameFileFault(kind, bytes, forms::byName);
}

}  // namespace delovar
