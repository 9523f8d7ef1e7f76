// Feeds arbitrary bytes to the saved-game loader. A file is either refused
// with a fault that names a line of the file, or it loads into a game that
// saves back to a file loading to the very same state, and shows in the main
// window without a fault of the game's code.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "finance/exchange.h"
#include "persist/loaded_game.h"
#include "persist/save_load.h"
#include "tests/unit/game_fixture.h"

using namespace delovar;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testing::GameFixture fixture;
    static const GameState fresh = [] {
        fixture.start();
        return fixture.state();
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto loaded = loadedGame(bytes, fresh);
    if (const auto* fault = std::get_if<FileFault>(&loaded)) {
        require(fault->line >= 0 && fault->line <= 165 && !fault->what.empty());
        return 0;
    }
    const GameState& state = std::get<GameState>(loaded);
    require(state.workers == state.wageCount && state.workers >= 0 && state.workers <= 50);
    for (int i = state.workers + 1; i <= 50; ++i) require(state.workerWages[i] == 0);

    const auto text = savedGameText(state);
    require(std::holds_alternative<std::string>(text));
    const auto again = loadedGame(std::get<std::string>(text), fresh);
    require(std::holds_alternative<GameState>(again) && std::get<GameState>(again) == state);

    // Showing it only recomputes the exchange's derived figures.
    GameState shown = state;
    for (Company& company : shown.companies) recomputeCompany(company);
    showLoadedGame(fixture.game, state);
    require(fixture.game.state() == shown);
    return 0;
}
