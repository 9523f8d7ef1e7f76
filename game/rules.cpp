/*
 * Builds the Rules table for the whole game. It fills in the form lookup, the main window, the
 * hint line, the refusal message and the start step, then lets each area install its handlers in
 * turn. installJournal runs last because it wraps whatever gameStart, atRest, messageShown, noted
 * and gameEnded handlers are already set.
 */
#include "game/rules.h"

#include "assets/assets.h"
#include "casino/casino.h"
#include "finance/finance.h"
#include "game/game_start.h"
#include "health/health.h"
#include "journal/journal.h"
#include "persist/persist.h"
#include "season/season.h"
#include "ui/forms/forms.h"
#include "ui/forms/names.h"

namespace delovar {
namespace {

// cmdnew restarts from either window. cmdexit on the main window ends the game with kEndedExit,
// while on the game-over window it ends the program.
void leavingTheGame(Rules& rules) {
    rules.gameOverWindow = kGameOverWindow;
    rules.nextGame = nextGame;
    rules.onClick(kMainWindow, "cmdnew", [](Game& g) { g.restart(); });
    rules.onClick(kMainWindow, "cmdexit", [](Game& g) { g.gameOver(kEndedExit); });
    rules.onClick(kGameOverWindow, "cmdnew", [](Game& g) { g.restart(); });
    rules.onClick(kGameOverWindow, "cmdexit", [](Game& g) { g.endProgram(); });
}

void secondaryWindows(Rules& rules) {
    rules.onClick(kMainWindow, "vmdhelp2", [](Game& g) { g.openWindow(kHelpWindow, Modality::Modeless); });
    rules.onClick(kHelpWindow, "cmdexit", [](Game& g) { g.closeWindow(kHelpWindow); });
    rules.onClick(kMainWindow, "cmdabout", [](Game& g) { g.openWindow(kAboutWindow, Modality::Modal); });
    rules.onClick(kAboutWindow, "cmdexit", [](Game& g) { g.closeWindow(kAboutWindow); });
}

// The message names the value that would have gone out of range and tells the player the action
// was cancelled.
void refused(Game& game, const std::string& what) {
    game.message("Слишком много", "Значение «" + what + "» вышло бы за допустимые пределы. Действие отменено.");
}

}  // namespace

Rules makeRules(const DataFolder* data, std::shared_ptr<Journal> journal) {
    // A null journal is replaced with a fresh one, so every installer below shares one non-null
    // journal.
    if (!journal) journal = std::make_shared<Journal>();
    Rules rules;
    rules.form = forms::byName;
    rules.mainWindow = kMainWindow;
    rules.hintLine = kHintLine;
    rules.refused = refused;
    // Starting a game is followed immediately by the exchange's first recomputation.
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
    installPersistRules(rules, data, journal);
    installKeeping(rules, data, journal);
    // Records are kept only when a data folder is given.
    if (data) installRecordKeeping(rules, *data, journal);
    installJournal(rules, journal, data != nullptr);
    return rules;
}

}  // namespace delovar
