/*
 * Snapshots a game for the soak player: its state, each open window's name, caption, controls and
 * any casino variables, main window first, and the phase.
 */
#include "tests/soak/observation.h"

#include <any>

namespace delovar::soak {
namespace {

WindowView view(const WindowModel& model) {
    WindowView v{&model.form(), model.name(), model.caption, model.controls(), std::nullopt};
    if (const auto* casino = std::any_cast<casino::Casino>(&model.locals)) v.casino = *casino;
    return v;
}

}  // namespace

const WindowView* Observation::window(std::string_view name) const {
    for (const WindowView& w : windows)
        if (w.name == name) return &w;
    return nullptr;
}

Observation observe(const Game& game) {
    Observation o;
    o.state = game.state();
    if (game.started() && game.mainOpen()) o.windows.push_back(view(game.main()));
    for (const WindowModel* w : game.openWindows()) o.windows.push_back(view(*w));
    // The phase turns on the window named "et": while it is open the season is half done,
    // otherwise the game is settled.
    if (!game.mainOpen() || game.ended())
        o.phase = Phase::Over;
    else
        o.phase = o.has("et") ? Phase::MidSeason : Phase::Settled;
    return o;
}

}  // namespace delovar::soak
