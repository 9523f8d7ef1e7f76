#include "persist/game_keeper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/game.h"
#include "persist/file_access.h"
#include "persist/kept_game.h"

namespace delovar {
namespace {

constexpr std::string_view kNotResumed = "Игра не восстановлена";
constexpr std::string_view kNotKept = "Игра не сохраняется";
// A kept game is some ten kilobytes; anything far larger is not one.
constexpr std::size_t kLargestFile = 1 << 20;

}  // namespace

void GameKeeper::resume(Game& game) {
    const std::string path = folder_.keptGame();
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return;
    const auto bytes = readSmallFile(path, kLargestFile);
    if (const auto* failure = std::get_if<ReadFailure>(&bytes)) return setAside(game, failure->why);
    auto kept = readKeptGame(std::get<std::string>(bytes), [&](std::string_view w) { return game.formOf(w); });
    if (const auto* fault = std::get_if<FileFault>(&kept)) return setAside(game, describe(*fault));
    kept_ = std::get<std::string>(bytes);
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
    game.message(kNotResumed, "Отложенную игру не удалось прочитать (" + why + "). Файл сохранён под именем «" +
                                  aside + "». Начинается новая игра.");
}

bool GameKeeper::keep(Game& game, bool closing) {
    std::string text = keptGameText(game.inProgress(), [&](std::string_view w) { return game.formOf(w); });
    if (text == kept_) return true;
    if (const auto why = replaceFile(folder_.keptGame(), text)) {
        const bool told = failing_;
        failing_ = true;
        const std::string what = "Не удалось записать игру в файл «" + folder_.keptGame() + "»: " + *why + ". ";
        if (closing)
            game.message(kNotKept, what + "Окно не закрыто: сохраните игру кнопкой Save или выйдите кнопкой «Выход».");
        else if (!told)
            game.message(kNotKept, what + "Если закрыть окно сейчас, игра пропадёт.");
        return false;
    }
    kept_ = std::move(text);
    failing_ = false;
    return true;
}

void GameKeeper::forget(Game& game) {
    kept_.clear();
    if (::unlink(folder_.keptGame().c_str()) == 0 || errno == ENOENT) return;
    game.message(kNotKept, "Не удалось удалить законченную игру из файла «" + folder_.keptGame() +
                               "»: " + reason(errno, "файл не найден"));
}

}  // namespace delovar
