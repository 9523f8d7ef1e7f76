#pragma once
// What the soak player compares before and after an action: the game's
// values and every open window as the player would see it.

#include <optional>
#include <string>
#include <vector>

#include "casino/chips.h"
#include "core/game.h"

namespace delovar::soak {

struct WindowView {
    const Form* form = nullptr;
    std::string name;
    std::string caption;
    std::vector<ControlState> controls;
    std::optional<casino::Casino> casino;  // the casino window's variables

    const ControlState& operator[](std::string_view control) const {
        return controls.at(static_cast<std::size_t>(form->indexOf(control)));
    }

    bool operator==(const WindowView&) const = default;
};

// Where the game stands between two actions.
enum class Phase {
    Settled,    // the main window is open and no season step waits for its results window
    MidSeason,  // the season results window is open: the season's money is booked, the market not yet moved
    Over,       // the main window is gone: the game-over window, or the program ended
};

struct Observation {
    GameState state;
    Phase phase = Phase::Over;
    std::vector<WindowView> windows;  // the main window first, then the others in opening order

    const WindowView* window(std::string_view name) const;
    bool has(std::string_view name) const { return window(name) != nullptr; }
};

Observation observe(const Game& game);

}  // namespace delovar::soak
