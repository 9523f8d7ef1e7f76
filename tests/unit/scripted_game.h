#pragma once
// A started game on the scripted front end, for tests that set values and
// controls directly and then click: every message and window is collected
// as a transcript line.

#include <string>
#include <vector>

#include "core/game.h"
#include "game/rules.h"
#include "replay/scripted_front_end.h"

namespace delovar::testing {

class ScriptedGame {
public:
    ScriptedGame() : frontEnd([this](std::string line) { lines.push_back(std::move(line)); }), game(frontEnd, random, makeRules()) {
        frontEnd.queueAnswer("Иван");
        frontEnd.queueAnswer("30");
        game.startProgram();
        lines.clear();
    }

    // Clicks a control that must be reachable; returns the lines it printed.
    std::vector<std::string> click(std::string_view window, std::string_view control) {
        lines.clear();
        if (game.click(window, control) != Reach::Taken)
            throw std::logic_error("cannot click " + std::string(window) + "." + std::string(control));
        return lines;
    }

    // Sets the cash and shows it, as a status refresh would.
    void setCash(std::int32_t cash) {
        game.state().nalichnie = cash;
        game.main()["txtnalichnie"].text = std::to_string(cash);
    }

    std::vector<std::string> lines;
    replay::ScriptedRandom random;
    replay::ScriptedFrontEnd frontEnd;
    Game game;
};

}  // namespace delovar::testing
