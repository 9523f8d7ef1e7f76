#pragma once
// A game started with the name "Иван" and the age 30, for the fuzz target
// and its seeds. Messages go nowhere.

#include <string>
#include <string_view>

#include "core/front_end.h"
#include "core/game.h"
#include "game/rules.h"

namespace delovar {

class QuietFrontEnd : public FrontEnd {
public:
    void message(std::string_view, std::string_view) override {}
    std::string input(std::string_view title, std::string_view, std::string_view) override {
        return title == "Имя" ? "Иван" : "30";
    }
    void windowOpened(const WindowModel&) override {}
    void windowClosed(const WindowModel&) override {}
    void programEnded() override {}
};

struct StartedGame {
    QuietFrontEnd frontEnd;
    SeededRandom random{1};
    Game game{frontEnd, random, makeRules()};

    StartedGame() { game.startProgram(); }
};

}  // namespace delovar
