/*
 * Installs all of the casino's rules in one call: the entrance, the casino window, the roulette
 * and the slot machine.
 */
#include "casino/casino.h"

#include "casino/casino_window.h"

namespace delovar {

void installCasinoRules(Rules& rules) {
    casino::installEntrance(rules);
    casino::installCasinoWindow(rules);
    casino::installRoulette(rules);
    casino::installSlotMachine(rules);
}

}  // namespace delovar
