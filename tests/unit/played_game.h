#pragma once
// A started game whose clicks report the message boxes they showed. Tests set
// the state directly before a click, so rules that span years need no years
// played through.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace delovar::testing {

class PlayedGame : public GameFixture {
public:
    PlayedGame() { start(); }  // every price at its lowest

    ControlState& control(std::string_view name) { return main()[name]; }
    const std::vector<ControlState>& controls() { return main().controls(); }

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
