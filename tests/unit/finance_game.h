#pragma once
// A started game for the finance tests, with clicks that return what the
// player was shown.

#include <string>
#include <vector>

#include "game_fixture.h"

namespace delovar::testing {

class FinanceGame : public GameFixture {
public:
    FinanceGame() { start(); }

    Company& company(CompanyId id) { return state().companies[id]; }
};

}  // namespace delovar::testing
