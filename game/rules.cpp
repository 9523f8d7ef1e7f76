#include "game/rules.h"

#include "assets/assets.h"
#include "casino/casino_rules.h"
#include "core/game_start.h"
#include "finance/exchange.h"
#include "finance/finance_rules.h"
#include "health/health_rules.h"
#include "persist/persist_rules.h"
#include "season/season_step.h"
#include "ui/forms/forms.h"

namespace delovar {
namespace {

void leavingTheGame(Rules& rules) {
    rules.onClick(kMainWindow, "cmdnew", [](Game& g) { g.restart(); });
    rules.onClick(kMainWindow, "cmdexit", [](Game& g) { g.gameOver(); });
    rules.onClick("gameover", "cmdnew", [](Game& g) { g.restart(); });
    rules.onClick("gameover", "cmdexit", [](Game& g) { g.endProgram(); });
}

// The main window's close box. Where the game is kept it keeps the game and
// ends the program; otherwise it leaves the game as "Выход" does.
void closingTheMainWindow(Rules& rules, const DataFolder* data) {
    if (const auto keeper = data ? installKeeping(rules, *data) : nullptr) {
        rules.onCloseBox(kMainWindow, [keeper](Game& g) {
            if (keeper->keepForClosing(g)) g.endProgram();
        });
        return;
    }
    rules.onCloseBox(kMainWindow, [](Game& g) { g.gameOver(); });
}

void secondaryWindows(Rules& rules) {
    rules.onClick(kMainWindow, "vmdhelp2", [](Game& g) { g.openWindow("help2", Modality::Modeless); });
    rules.onClick("help2", "cmdexit", [](Game& g) { g.closeWindow("help2"); });
    rules.onClick(kMainWindow, "cmdabout", [](Game& g) { g.openWindow("about", Modality::Modal); });
    rules.onClick("about", "cmdexit", [](Game& g) { g.closeWindow("about"); });
}

}  // namespace

Rules makeRules(const DataFolder* data) {
    Rules rules;
    rules.form = forms::byName;
    rules.gameStart = [](Game& g) {
        startGame(g);
        refreshExchange(g);
    };
    leavingTheGame(rules);
    secondaryWindows(rules);
    installFinanceRules(rules);
    installAssetRules(rules);
    installSeasonRules(rules);
    installHealthRules(rules);
    installCasinoRules(rules);
    installPersistRules(rules, data);
    closingTheMainWindow(rules, data);
    return rules;
}

}  // namespace delovar
