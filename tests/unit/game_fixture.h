#pragma once
// A whole game driven as the scripted player drives it: queued answers and
// draws in, the transcript's lines collected for the test to read.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "forms/names.h"
#include "play/rules.h"
#include "replay/script.h"
#include "replay/scripted_front_end.h"

namespace delovar::testing {

using Lines = std::vector<std::string>;

// The transcript line of a message box.
inline std::string message(std::string_view title, std::string_view text) {
    return "message " + replay::quote(title) + " " + replay::quote(text);
}

class GameFixture {
public:
    // With the player's storage (a data folder), or none.
    explicit GameFixture(const Storage* data = nullptr)
        : frontEnd_([this](std::string line) { lines.push_back(std::move(line)); }),
          game(frontEnd_, random, makeRules(data, journal)) {}

    // Starts the program with the two answers and the price list's nineteen draws.
    void start(std::string name = "Иван", std::string age = "30", double priceDraw = 0) {
        answer(std::move(name));
        answer(std::move(age));
        for (int i = 0; i < 19; ++i) random.queue(priceDraw);
        game.startProgram();
        lines.clear();
    }

    void answer(std::string text) { frontEnd_.queueAnswer(std::move(text)); }
    void draws(std::initializer_list<double> values) {
        for (double u : values) random.queue(u);
    }
    GameState& state() { return game.state(); }
    WindowModel& main() { return game.main(); }
    std::string text(const char* control) { return game.main()[control].text; }

    // What the player saw after a click on a main-window control...
    Lines click(std::string_view control) { return click(kMainWindow, control); }
    // ... or on a control of another window.
    Lines click(std::string_view window, std::string_view control) {
        lines.clear();
        game.click(window, control);
        return lines;
    }

    std::vector<std::string> lines;  // transcript lines since the start

private:
    replay::ScriptedFrontEnd frontEnd_;

public:
    replay::ScriptedRandom random;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Game game;
};

}  // namespace delovar::testing
