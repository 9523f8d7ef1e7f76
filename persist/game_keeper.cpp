#include "persist/game_keeper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "core/game.h"
#include "forms/names.h"
#include "persist/file_access.h"
#include "persist/kept_game.h"
#include "persist/persist.h"
#include "persist/records_file.h"

namespace delovar {
namespace {

constexpr std::string_view kNotResumed = "Игра не восстановлена";
constexpr std::string_view kNotKept = "Игра не сохраняется";
constexpr std::string_view kRecordsTrouble = "Рекорды";

}  // namespace

void GameKeeper::resume(Game& game) {
    const std::string path = folder_.keptGame();
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return;
    const auto bytes = readSmallFile(path, kLargestKeptGame);
    if (const auto* failure = std::get_if<ReadFailure>(&bytes)) return setAside(game, failure->why);
    std::vector<HistoryEntry> history;
    auto kept = readKeptGame(
        std::get<std::string>(bytes), [&](std::string_view w) { return game.formOf(w); }, &history);
    if (const auto* fault = std::get_if<FileFault>(&kept)) return setAside(game, describe(*fault));
    kept_ = std::get<std::string>(bytes);
    journal_->resumeHistory(std::move(history));
    game.resumeGame(std::get<GameInProgress>(kept));
}

// The file keeps its content under the first free name "damaged-kept-game-N".
void GameKeeper::setAside(Game& game, const std::string& why) {
    const std::string path = folder_.keptGame();
    std::string aside;
    for (int n = 1;; ++n) {
        aside = folder_.file("damaged-kept-game-" + std::to_string(n));
        if (::access(aside.c_str(), F_OK) != 0 && errno == ENOENT) break;
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        game.message(kNotResumed, "Отложенную игру не удалось прочитать (" + why + "), а файл «" + path +
                                      "» не удалось переименовать: " + reason(errno, "файл не найден") +
                                      ". Начинается новая игра.");
        return;
    }
    game.message(kNotResumed, "Отложенную игру не удалось прочитать (" + why + "). Файл сохранён под именем «" + aside +
                                  "». Начинается новая игра.");
}

void GameKeeper::keep(Game& game) {
    if (const auto why = writer_.failure()) {
        kept_.clear();  // not on disk: written again
        if (!told_) tell(game, *why, "Если закрыть окно сейчас, игра пропадёт.");
        told_ = true;
    } else {
        told_ = false;
    }
    std::string text = this->text(game);
    if (text == kept_) return;
    kept_ = text;
    writer_.write(std::move(text));
}

bool GameKeeper::keepForClosing(Game& game) {
    std::string text = this->text(game);
    if (text != kept_ || writer_.failure()) writer_.write(text);
    writer_.finish();
    if (const auto why = writer_.failure()) {
        kept_.clear();
        tell(game, *why, "Окно не закрыто: сохраните игру кнопкой Save или выйдите кнопкой «Выход».");
        told_ = true;
        return false;
    }
    kept_ = std::move(text);
    return true;
}

std::string GameKeeper::text(const Game& game) {
    if (!historyRevision_ || *historyRevision_ != journal_->revision()) {
        historyText_ = keptHistoryText(journal_->history());
        historyRevision_ = journal_->revision();
    }
    return keptGameText(
        game.inProgress(), [&](std::string_view w) { return game.formOf(w); }, std::string_view(historyText_));
}

void GameKeeper::tell(Game& game, const std::string& why, std::string_view what) {
    game.message(kNotKept,
                 "Не удалось записать игру в файл «" + folder_.keptGame() + "»: " + why + ". " + std::string(what));
}

void GameKeeper::forget() {
    kept_.clear();
    writer_.remove();
}

void installKeeping(Rules& rules, const DataFolder* folder, const std::shared_ptr<Journal>& journal) {
    // Without a game kept, the close box leaves the game as "Выход" does.
    rules.onCloseBox(kMainWindow, [](Game& g) { g.gameOver(kEndedExit); });
    if (!folder) return;
    if (!folder->keepsGames()) {
        rules.programStart = [](Game& g) {
            g.message("Деловар уже открыт",
                      "Деловар уже запущен, и его игра сохраняется при закрытии. Эта игра сохраняться не будет: "
                      "сохраните её кнопкой Save, если захотите продолжить.");
        };
        return;
    }
    auto keeper = std::make_shared<GameKeeper>(*folder, journal);
    rules.programStart = [keeper](Game& g) { keeper->resume(g); };
    rules.atRest = [keeper](Game& g) { keeper->keep(g); };
    rules.gameEnded = [keeper](Game&) { keeper->forget(); };
    rules.onCloseBox(kMainWindow, [keeper](Game& g) {
        if (keeper->keepForClosing(g)) g.endProgram();
    });
}

void installRecordKeeping(Rules& rules, const DataFolder& folder, const std::shared_ptr<Journal>& journal) {
    const RecordsFile file(folder);
    rules.programStart = [start = rules.programStart, file, journal](Game& g) {
        RecordsFile::Outcome known = file.read();
        journal->keepRecordsIn(
            [file](Game& game, const Record& record) {
                RecordsFile::Outcome added = file.add(record);
                if (added.trouble) game.message(kRecordsTrouble, *added.trouble);
                return std::pair{std::move(added.table), added.place};
            },
            std::move(known.table));
        if (known.trouble) g.message(kRecordsTrouble, *known.trouble);
        if (start) start(g);
    };
}

}  // namespace delovar
