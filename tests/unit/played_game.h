#pragma once
// A started game whose clicks report the message boxes they showed. Tests set
// the state directly before a click, so rules that span years need no years
// played through.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "replay/script.h"

namespace delovar::testing {

using Lines = std::vector<std::string>;

// The transcript line of a message box.
inline std::string message(std::string_view title, std::string_view text) {
    return "message " + replay::quote(title) + " " + replay::quote(text);
}

class PlayedGame : public GameFixture {
public:
    PlayedGame() { start(); }  // every price at its lowest

    ControlState& control(std::string_view name) { return main()[name]; }
    const std::vector<ControlState>& controls() { return main().controls(); }

    // What the player saw after a click on a main-window control.
    Lines click(std::string_view control) { return click(kMainWindow, control); }
    // ... or on a control of another window.
    Lines click(std::string_view window, std::string_view control) {
        lines.clear();
        game.click(window, control);
        return lines;
    }

    // A refusal: exactly this one message box, and not a value or a control changed.
    ::testing::AssertionResult refuses(std::string_view control, std::string_view title, std::string_view text) {
        const GameState before = state();
        const std::vector<ControlState> shown = controls();
        const Lines seen = click(control);
        if (seen != Lines{message(title, text)})
            return ::testing::AssertionFailure() << control << " showed " << ::testing::PrintToString(seen);
        if (state() != before) return ::testing::AssertionFailure() << control << " changed the game's values";
        if (controls() != shown) return ::testing::AssertionFailure() << control << " changed the window";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace delovar::testing
