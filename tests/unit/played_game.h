#pragma once
// A started game driven by clicks, whose message boxes are collected: the
// state can be set directly before a click, so rules that span years are
// tested without playing the years through.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "game/rules.h"
#include "replay/script.h"
#include "replay/scripted_front_end.h"

namespace delovar::test {

// The transcript line of a message box.
inline std::string message(std::string_view title, std::string_view text) {
    return "message " + replay::quote(title) + " " + replay::quote(text);
}

class PlayedGame {
public:
    PlayedGame() {
        frontEnd_.queueAnswer("Иван");
        frontEnd_.queueAnswer("30");
        for (int i = 0; i < 19; ++i) random_.queue(0.0);  // every price at its lowest
        game_.startProgram();
        lines_.clear();
    }

    GameState& state() { return game_.state(); }
    ControlState& control(std::string_view name) { return game_.main()[name]; }
    const std::vector<ControlState>& controls() const { return game_.main().controls(); }

    // What the player saw after a click on a main-window control.
    std::vector<std::string> click(std::string_view control) {
        lines_.clear();
        game_.click(kMainWindow, control);
        return lines_;
    }

    // A refusal: exactly this one message box, and not a value or a control changed.
    ::testing::AssertionResult refuses(std::string_view control, std::string_view title, std::string_view text) {
        const GameState before = state();
        const std::vector<ControlState> shown = controls();
        const std::vector<std::string> seen = click(control);
        const std::vector<std::string> expected{message(title, text)};
        if (seen != expected)
            return ::testing::AssertionFailure() << control << " showed " << ::testing::PrintToString(seen);
        if (state() != before) return ::testing::AssertionFailure() << control << " changed the game's values";
        if (controls() != shown) return ::testing::AssertionFailure() << control << " changed the window";
        return ::testing::AssertionSuccess();
    }

private:
    std::vector<std::string> lines_;
    replay::ScriptedFrontEnd frontEnd_{[this](std::string line) { lines_.push_back(std::move(line)); }};
    replay::ScriptedRandom random_;
    Game game_{frontEnd_, random_, makeRules()};
};

using Lines = std::vector<std::string>;

}  // namespace delovar::test
