// Writes a few valid saved games into the folder given, as the fuzz target's
// first corpus: the start of a game, a game with assets and staff, and one
// with the top rank, debts and an awkward name.

#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "persist/saved_game_text.h"
#include "tests/unit/game_fixture.h"

using namespace delovar;

namespace {

GameState withAssets(GameState s) {
    s.workers = s.wageCount = 3;
    s.businesses[Bar] = {true, 1, 10500, 10500, 630, 840};
    s.property[Car] = {true, 1, 3000, 2500, 250};
    s.staff[Doctor] = {true, 1, 1550};
    s.expenses = 630 + 250 + 1550 + 3 * 150;
    s.income = 840;
    s.seasonNumber = 3;
    s.seasonName = "Осень";
    s.companies[Gramada].percent = 12;
    s.companies[Oil].trouble = 4;
    return s;
}

GameState atTheTop(GameState s) {
    s.name = "  \"Иван, сын Петра\"";
    s.rank = 5;
    s.topReached = true;
    s.yearsWaited = 0;
    s.cash = -12345;
    s.loan = 50000;
    s.loanYears = 9;
    s.health = -7;
    s.year = 2017;
    s.companies[Creative].value = -140000;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds FOLDER\n";
        return 2;
    }
    testing::GameFixture started;
    started.start();
    const GameState start = started.state();
    const std::pair<const char*, GameState> seeds[] = {
        {"start", start},
        {"assets", withAssets(start)},
        {"top", atTheTop(withAssets(start))},
    };
    for (const auto& [name, state] : seeds) {
        const auto text = savedGameText(state);
        std::ofstream(std::string(argv[1]) + "/" + name, std::ios::binary) << std::get<std::string>(text);
    }
    return 0;
}
