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

void secondaryWindows(Rules& rules) {
    rules.onClick(kMainWindow, "vmdhelp2", [](Game& g) { g.openWindow("help2", Modality::Modeless); });
    rules.onClick("help2", "cmdexit", [](Game& g) { g.closeWindow("help2"); });
    rules.onClick(kMainWindow, "cmdabout", [](Game& g) { g.openWindow("about", Modality::Modal); });
    rules.onClick("about", "cmdexit", [](Game& g) { g.closeWindow("about"); });
}

}  // namespace

Rules makeRules() {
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
    installPersistRules(rules);
    return rules;
}

}  // namespace delovar
