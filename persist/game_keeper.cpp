/*
 * Connects the storage to the game's rules. At program start the kept game is read and resumed, or
 * set aside and reported; at each rest the game's text is handed to the storage when it changed.
 * On the close box the keeping is finished before the program may end, and when the game ends the
 * kept file is removed. One shared GameKeeper serves all these handlers, remembering what was last
 * handed over and whether the player was told of a failure.
 */
#include "persist/game_keeper.h"

#include <string_view>

#include "core/game.h"
#include "forms/names.h"
#include "persist/kept_game.h"
#include "persist/persist.h"

namespace delovar {
namespace {

constexpr std::string_view kNotResumed = "Игра не восстановлена";
constexpr std::string_view kNotKept = "Игра не сохраняется";
constexpr std::string_view kRecordsTrouble = "Рекорды";

}  // namespace

void GameKeeper::resume(Game& game) {
    if (!storage_.hasKeptGame()) return;
    const auto bytes = storage_.readKeptGame();
    // A read or parse failure renames the file aside instead of deleting it. Returning leaves the
    // game to start as a new one.
    if (const auto* failure = std::get_if<StorageFailure>(&bytes)) return setAside(game, failure->why);
    std::vector<HistoryEntry> history;
    auto kept = readKeptGame(
        std::get<std::string>(bytes), [&](std::string_view w) { return game.formOf(w); }, &history);
    if (const auto* fault = std::get_if<FileFault>(&kept)) return setAside(game, describe(*fault));
    // The journal's history is restored only after the whole file has parsed.
    journal_->resumeHistory(std::move(history));
    game.resumeGame(std::get<GameInProgress>(kept));
}

void GameKeeper::setAside(Game& game, const std::string& why) {
    const auto aside = storage_.setKeptGameAside();
    if (const auto* failure = std::get_if<StorageFailure>(&aside)) {
        game.message(kNotResumed, "Отложенную игру не удалось прочитать (" + why + "), а файл «" +
                                      storage_.keptGameName() + "» не удалось переименовать: " + failure->why +
                                      ". Начинается новая игра.");
        return;
    }
    game.message(kNotResumed, "Отложенную игру не удалось прочитать (" + why + "). Файл сохранён под именем «" +
                                  std::get<std::string>(aside) + "». Начинается новая игра.");
}

void GameKeeper::keep(Game& game) {
    if (const auto why = storage_.keepingFailure()) {
        // Forgetting what was handed over makes the comparison below fail, so the same text is
        // handed over again as a retry.
        kept_.reset();  // not kept: handed over again
        if (!told_) tell(game, *why, "Если закрыть окно сейчас, игра пропадёт.");
        told_ = true;
    } else {
        told_ = false;
    }
    KeptGameText text = this->text(game);
    if (text == kept_) return;
    kept_ = text;
    storage_.keepGame(std::move(text));
}

bool GameKeeper::keepForClosing(Game& game) {
    KeptGameText text = this->text(game);
    // A failure still on record forces a new write even of unchanged text, so the failure read
    // after finishKeeping belongs to this attempt.
    if (text != kept_ || storage_.keepingFailure()) storage_.keepGame(text);
    storage_.finishKeeping();
    if (const auto why = storage_.keepingFailure()) {
        kept_.reset();
        tell(game, *why, "Окно не закрыто: сохраните игру кнопкой Save или выйдите кнопкой «Выход».");
        told_ = true;
        return false;
    }
    kept_ = std::move(text);
    return true;
}

KeptGameText GameKeeper::text(const Game& game) {
    return maker_.text(
        game.inProgress(), [&](std::string_view w) { return game.formOf(w); }, journal_->history(),
        journal_->historyBegun());
}

void GameKeeper::tell(Game& game, const std::string& why, std::string_view what) {
    game.message(kNotKept, "Не удалось записать игру в файл «" + storage_.keptGameName() + "»: " + why + ". " +
                               std::string(what));
}

void GameKeeper::forget() {
    kept_.reset();
    storage_.forgetKeptGame();
}

void installKeeping(Rules& rules, const Storage* storage, const std::shared_ptr<Journal>& journal) {
    // Without a game kept, the close box leaves the game as "Выход" does.
    rules.onCloseBox(kMainWindow, [](Game& g) { g.gameOver(kEndedExit); });
    if (!storage) return;
    if (!storage->keepsGames()) {
        // A copy without the lock only warns the player at start; nothing is kept or resumed.
        rules.programStart = [](Game& g) {
            g.message("Деловар уже открыт",
                      "Деловар уже запущен, и его игра сохраняется при закрытии. Эта игра сохраняться не будет: "
                      "сохраните её кнопкой Save, если захотите продолжить.");
        };
        return;
    }
    auto keeper = std::make_shared<GameKeeper>(*storage, journal);
    rules.programStart = [keeper](Game& g) { keeper->resume(g); };
    rules.atRest = [keeper](Game& g) { keeper->keep(g); };
    rules.gameEnded = [keeper](Game&) { keeper->forget(); };
    // The program ends only when the game was written; otherwise the window stays open.
    rules.onCloseBox(kMainWindow, [keeper](Game& g) {
        if (keeper->keepForClosing(g)) g.endProgram();
    });
}

void installRecordKeeping(Rules& rules, const Storage& storage, const std::shared_ptr<Journal>& journal) {
    // Wraps whatever programStart already holds, so installKeeping, which assigns programStart
    // outright, must run before this. storage is captured by reference and must outlive the rules.
    rules.programStart = [start = rules.programStart, &storage, journal](Game& g) {
        RecordsOutcome known = storage.readRecords();
        journal->keepRecordsIn(
            [&storage](Game& game, const Record& record) {
                RecordsOutcome added = storage.addRecord(record);
                // A trouble with the file is shown to the player, yet the table and place are
                // still returned.
                if (added.trouble) game.message(kRecordsTrouble, *added.trouble);
                return std::pair{std::move(added.table), added.place};
            },
            std::move(known.table));
        if (known.trouble) g.message(kRecordsTrouble, *known.trouble);
        if (start) start(g);
    };
}

}  // namespace delovar
