// The way into the casino: the visit from the main window, and the entrance
// with its fee of 500, its guards and its way out.

#include "casino/casino_window.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar::casino {
namespace {

constexpr std::int32_t kFee = 500;

void enterCasino(Game& game) {
    game.closeWindow(kEntranceWindow);
    game.openWindow(kCasinoWindow, Modality::Modal);
}

// The whole visit. It goes on once the entrance, and the casino opened from
// it, have closed: the cash comes back from the main window's cash box.
void visit(Game& game) {
    game.openWindow(kEntranceWindow, Modality::Modal, [](Game& g) {
        g.state().cash = readCashBox(g);
        refreshStatus(g);
    });
}

void pay(Game& game) {
    const std::int32_t cash = readCashBox(game);
    if (cash < kFee) {
        game.message("Нет", "У вас нет 500$");
        game.closeWindow(kEntranceWindow);
        return;
    }
    writeCashBox(game, cash - kFee);
    enterCasino(game);
}

// The guards' box is what counts, ticked by a hire or by the player's own hand.
void setGuardsOn(Game& game) {
    if (game.main()[ownedBox(kStaffKeys[Guards])].value == 1)
        enterCasino(game);
    else
        game.message("Нет", "У вас нет охраны");
}

}  // namespace

void installEntrance(Rules& rules) {
    rules.onClick(kMainWindow, "cmdkazino", visit);
    rules.onClick(kEntranceWindow, "cmdpay", pay);
    rules.onClick(kEntranceWindow, "cmdohrana", setGuardsOn);
    rules.onClick(kEntranceWindow, "cmdexit", [](Game& g) { g.closeWindow(kEntranceWindow); });
}

}  // namespace delovar::casino
