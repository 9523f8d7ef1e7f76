#pragma once
// What the casino's handlers share: the window's variables, the refresh that
// shows them, the way one action changes them, and the cash box of the main
// window through which money enters and leaves the casino.

#include <cstdint>
#include <functional>
#include <string_view>

#include "casino/chips.h"
#include "core/game.h"
#include "forms/names.h"

namespace delovar::casino {

// The variables of the open casino window.
Casino& casinoVariables(Game& game);

// `refreshStatus` of the casino window: the cash line, the main window's cash box,
// the total of chips and the twelve boxes of the chip table.
void refreshCasino(Game& game);

// One action of the casino window, ending with its refresh. A value that
// would not fit undoes the action, the window's variables included; an
// action that shows a message checks its total with totalChips first, so no
// win is announced that cannot be kept.
void casinoAction(Game& game, const std::function<void(Game&, Casino&)>& action);

// The whole number written in the main window's cash box `txtnalichnie`.
std::int32_t readCashBox(const Game& game);
void writeCashBox(Game& game, std::int32_t cash);

void installEntrance(Rules& rules);
void installCasinoWindow(Rules& rules);
void installRoulette(Rules& rules);
void installSlotMachine(Rules& rules);

}  // namespace delovar::casino
