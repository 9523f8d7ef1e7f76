#pragma once
// What the casino's handlers share: the window's variables, the refresh that
// shows them, the way one action changes them, and the cash box of the main
// window through which money enters and leaves the casino.

#include <cstdint>
#include <functional>
#include <string_view>

#include "casino/chips.h"
#include "core/game.h"

namespace delovar::casino {

inline constexpr std::string_view kCasinoWindow = "kazino";
inline constexpr std::string_view kEntranceWindow = "payvhod";

// The variables of the open casino window.
Casino& casinoVariables(Game& game);

// `proverka` of the casino window: the cash line, the main window's cash box,
// the total of chips and the twelve boxes of the chip table.
void refreshCasino(Game& game);

// One action of the casino window. It works on a copy of the variables, so an
// action refused for a value that would not fit leaves them as they were; the
// copy is kept, and the window refreshed, once the whole action has fitted.
// An action that shows a message first checks its total with totalChips.
void casinoAction(Game& game, const std::function<void(Game&, Casino&)>& action);

// The whole number written in the main window's cash box `txtnalichnie`.
std::int32_t readCashBox(const Game& game);
void writeCashBox(Game& game, std::int32_t cash);

void installEntrance(Rules& rules);
void installCasinoWindow(Rules& rules);
void installRoulette(Rules& rules);
void installSlotMachine(Rules& rules);

}  // namespace delovar::casino
