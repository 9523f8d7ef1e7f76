#pragma once
// A started game for the finance tests: scripted answers and draws, the
// whole rule table, and the transcript of what the player saw.

#include <string>
#include <vector>

#include "core/game.h"
#include "game/rules.h"
#include "replay/scripted_front_end.h"

namespace delovar::fixtures {

class FinanceGame {
public:
    FinanceGame() {
        frontEnd.queueAnswer("Иван");
        frontEnd.queueAnswer("30");
        for (int i = 0; i < 19; ++i) random.queue(0.0);  // the price list
        game.startProgram();
        transcript.clear();
    }

    GameState& state() { return game.state(); }
    Company& company(CompanyId id) { return game.state().companies[id]; }

    // A click on the main window; returns what the player was shown.
    std::vector<std::string> click(const std::string& control) {
        transcript.clear();
        game.click(kMainWindow, control);
        return transcript;
    }

    std::string text(const std::string& control) { return game.main()[control].text; }

    std::vector<std::string> transcript;
    replay::ScriptedFrontEnd frontEnd{[this](std::string line) { transcript.push_back(std::move(line)); }};
    replay::ScriptedRandom random;
    Game game{frontEnd, random, makeRules()};
};

using Lines = std::vector<std::string>;

}  // namespace delovar::fixtures
