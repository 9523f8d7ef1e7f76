#pragma once
// A started game for the finance tests, with clicks that return what the
// player was shown.

#include <string>
#include <vector>

#include "game_fixture.h"

namespace delovar::testing {

using Lines = std::vector<std::string>;

class FinanceGame : public GameFixture {
public:
    FinanceGame() { start(); }

    Company& company(CompanyId id) { return state().companies[id]; }

    Lines click(const char* control) {
        lines.clear();
        game.click(kMainWindow, control);
        return lines;
    }
};

}  // namespace delovar::testing
