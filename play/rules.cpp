#include "play/rules.h"

#include "assets/assets.h"
#include "casino/casino.h"
#include "finance/finance.h"
#include "forms/forms.h"
#include "forms/names.h"
#include "game/game_start.h"
#include "health/health.h"
#include "journal/journal.h"
#include "persist/persist.h"
#include "season/season.h"

namespace delovar {
namespace {

// With a data folder "NEW" and "Выход" ask before they end a game in
// progress; "Выйти" does what the close box does, which keeps the game there.
void leavingTheGame(Rules& rules, bool asks) {
    rules.gameOverWindow = kGameOverWindow;
    rules.nextGame = nextGame;
    rules.onClick(kMainWindow, "cmdnew", [asks](Game& g) {
        if (asks && g.played() && !g.question("Новая игра", "Начать новую игру? Эта игра закончится.")) return;
        g.restart();
    });
    rules.onClick(kMainWindow, "cmdexit", [asks](Game& g) {
        if (asks && g.played() && !g.question("Выход", "Закончить эту игру?")) return;
        g.gameOver(kEndedExit);
    });
    rules.onClick(kMainWindow, kQuitItem, [](Game& g) { g.closeByPlayer(kMainWindow); });
    rules.onClick(kGameOverWindow, "cmdnew", [](Game& g) { g.restart(); });
    rules.onClick(kGameOverWindow, "cmdexit", [](Game& g) { g.endProgram(); });
}

void secondaryWindows(Rules& rules) {
    rules.onClick(kMainWindow, "vmdhelp2", [](Game& g) { g.openWindow(kHelpWindow, Modality::Modeless); });
    rules.onClick(kHelpWindow, "cmdexit", [](Game& g) { g.closeWindow(kHelpWindow); });
    rules.onClick(kMainWindow, "cmdabout", [](Game& g) { g.openWindow(kAboutWindow, Modality::Modal); });
    rules.onClick(kAboutWindow, "cmdexit", [](Game& g) { g.closeWindow(kAboutWindow); });
}

void refused(Game& game, const std::string& what) {
    game.message("Слишком много", "Значение «" + what + "» вышло бы за допустимые пределы. Действие отменено.");
}

void failed(Game& game) {
    game.message("Ошибка", "В игре случилась ошибка, и действие не удалось. Действие отменено, игру можно продолжать.");
}

// Undo steps back over the season's purchases, sales, hires, the bank and the
// exchange; the season's end, a save or load, a new game and the casino
// close the way back.
void undoingSteps(Rules& rules) {
    rules.undoItem = kUndoItem;
    rules.undoBarriers = {"cmdendturn", "cmdload", "cmdsave", "cmdnew", "cmdkazino"};
}

}  // namespace

Rules makeRules(const Storage* data, std::shared_ptr<Journal> journal) {
    if (!journal) journal = std::make_shared<Journal>();
    Rules rules;
    rules.form = forms::byName;
    rules.mainWindow = kMainWindow;
    rules.hintLine = kHintLine;
    rules.refused = refused;
    rules.failed = failed;
    undoingSteps(rules);
    rules.gameStart = [](Game& g) {
        startGame(g);
        refreshExchange(g);
    };
    rules.gameResumed = resumedGame;
    leavingTheGame(rules, data != nullptr);
    secondaryWindows(rules);
    installFinanceRules(rules);
    installAssetRules(rules);
    installSeasonRules(rules);
    installHealthRules(rules);
    installCasinoRules(rules);
    installPersistRules(rules, data, journal);
    installKeeping(rules, data, journal);
    if (data) installRecordKeeping(rules, *data, journal);
    installJournal(rules, journal, data != nullptr);
    return rules;
}

}  // namespace delovar
