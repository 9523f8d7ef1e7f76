// The casino window: opening, its refresh, buying chips and leaving with the
// exchange of every chip at 2500.

#include <string>

#include "casino/casino_window.h"
#include "core/numbers.h"

namespace delovar::casino {
namespace {

// The boxes of a chip-table row are named after its package size.
std::string countBox(const Package& p) { return "txt" + std::to_string(p.size) + "call"; }
std::string chipsBox(const Package& p) { return "txt" + std::to_string(p.size) + "cs"; }
std::string buyButton(std::size_t row) { return "Command" + std::to_string(row + 1); }

void openCasino(Game& game) {
    Casino fresh;
    game.random().reseedFromClock();
    fresh.cash = readCashBox(game);
    game.window(kCasinoWindow).locals = fresh;
    refreshCasino(game);
}

void leaveCasino(Game& game) {
    writeCashBox(game, exchangeValue(casinoVariables(game)));
    game.closeWindow(kCasinoWindow);
}

}  // namespace

Casino& casinoVariables(Game& game) { return std::any_cast<Casino&>(game.window(kCasinoWindow).locals); }

void refreshCasino(Game& game) {
    Casino& c = casinoVariables(game);
    WindowModel& w = game.window(kCasinoWindow);
    w["lbldeneg"].text = "Денег:";
    w["txtnal"].text = decimal(c.cash);
    writeCashBox(game, c.cash);
    c.chipCount = totalChips(c);
    for (std::size_t i = 0; i < kPackages.size(); ++i) {
        w[countBox(kPackages[i])].text = decimal(c.lots[i].count);
        w[chipsBox(kPackages[i])].text = decimal(c.lots[i].chips);
    }
    w["txtcall"].text = decimal(c.chipCount);
}

void casinoAction(Game& game, const std::function<void(Game&, Casino&)>& action) {
    action(game, casinoVariables(game));
    refreshCasino(game);
}

void installCasinoWindow(Rules& rules) {
    rules.onLoad(kCasinoWindow, openCasino);
    for (std::size_t row = 0; row < kPackages.size(); ++row)
        // Without the cash nothing changes, and the refresh shows the same figures.
        rules.onClick(kCasinoWindow, buyButton(row),
                      [row](Game& g) { casinoAction(g, [row](Game&, Casino& c) { buyPackage(c, row); }); });
    rules.onClick(kCasinoWindow, "cmdexit", leaveCasino);
}

}  // namespace delovar::casino
