#include "play/play.h"

#include "assets/assets.h"
#include "casino/casino.h"

namespace delovar {

std::vector<std::pair<std::string, std::int64_t>> windowValues(const WindowModel& window) {
    if (window.name() == kCasinoWindow) return casinoValues(window);
    return {};
}

}  // namespace delovar
