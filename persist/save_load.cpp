/*
 * Runs the main window's Save and Load buttons. Each one asks for a name through the
 * SavedGameStore, which turns the answer into a path, then writes or reads that file. A loaded
 * file is checked whole by loadedGame against the running state, and only then does showLoadedGame
 * make it the running game and bring the window into line.
 */
#include "persist/save_load.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "finance/finance.h"
#include "forms/names.h"
#include "game/price_list.h"
#include "game/status.h"
#include "persist/data_folder.h"
#include "persist/loaded_game.h"
#include "persist/persist.h"

namespace delovar {
namespace {

constexpr std::string_view kTitle = "SAVE";
constexpr std::string_view kDefaultName = "диск:\\имя файла";
constexpr std::string_view kNotSaved = "Не сохранено";
constexpr std::string_view kNotLoaded = "Не загружено";

std::string quoted(const std::string& path) { return "«" + path + "»"; }

// The saved game an answer to the save or load box names, why it names
// none, or nullopt for Cancel. A store that offers saved games has the box
// open the file dialog in its saves/ and, for loading, offer those it knows.
std::optional<std::variant<std::string, NoFileNamed>> askForFile(Game& game, std::string_view prompt,
                                                                 const SavedGameStore& store, bool saving) {
    // Without offered games the plain box is shown. Otherwise the file dialog opens in saves/, and
    // only loading is given the known games.
    std::optional<std::string> answer;
    if (!store.offersSavedGames()) {
        answer = game.askOrCancel(kTitle, prompt, kDefaultName);
    } else {
        FileChoice choice{store.savesFolder(), {}, saving};
        if (!saving) choice.offered = store.offeredSavedGames();
        answer = game.askFileName(kTitle, prompt, kDefaultName, choice);
    }
    if (!answer) return std::nullopt;
    // The store still maps the answer and may refuse it as NoFileNamed; Cancel stays nullopt.
    return store.savedGameName(*answer);
}

std::string savedNotice(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A name starting with a dot is a hidden file, so the notice says so.
    if (name.starts_with('.'))
        return "Игра сохранена в файл " + quoted(path) + "; он скрыт, так как его имя начинается с точки";
    return "Игра сохранена в файл " + quoted(path);
}

}  // namespace

void saveGame(Game& game, const SavedGameStore& store) {
    const auto chosen = askForFile(game, "Куда?", store, true);
    if (!chosen) return;
    const auto& named = *chosen;
    if (const auto* none = std::get_if<NoFileNamed>(&named))
        return game.message(kNotSaved, "Игра не сохранена: " + none->why);
    const std::string& path = std::get<std::string>(named);
    // The text is built before anything is written, so a state that cannot be written (a line
    // break, or a sign outside Windows-1251 in a text) leaves the file untouched.
    const auto text = savedGameText(game.state());
    if (const auto* fault = std::get_if<FileFault>(&text)) {
        game.message(kNotSaved, "Игру нельзя записать в файл: " + describe(*fault));
        return;
    }
    if (const auto why = store.writeSavedGame(path, std::get<std::string>(text))) {
        game.message(kNotSaved, "Не удалось записать файл " + quoted(path) + ": " + *why);
        return;
    }
    // Only a game that was written is remembered among those used lately, and the status is
    // refreshed before the notice.
    store.rememberSavedGame(path);
    refreshStatus(game);
    game.notice(savedNotice(path));
}

bool loadGame(Game& game, const SavedGameStore& store) {
    const auto chosen = askForFile(game, "Откуда?", store, false);
    if (!chosen) return false;
    const auto& named = *chosen;
    if (const auto* none = std::get_if<NoFileNamed>(&named)) {
        game.message(kNotLoaded, "Игра не загружена: " + none->why);
        return false;
    }
    const std::string& path = std::get<std::string>(named);
    const auto bytes = store.readSavedGame(path);
    if (const auto* failure = std::get_if<StorageFailure>(&bytes)) {
        game.message(kNotLoaded, "Не удалось прочитать файл " + quoted(path) + ": " + failure->why);
        return false;
    }
    // The running state supplies what the file does not hold, and the running game is replaced
    // only after the whole file has passed.
    auto loaded = loadedGame(std::get<std::string>(bytes), game.state());
    if (const auto* fault = std::get_if<FileFault>(&loaded)) {
        game.message(kNotLoaded, "Файл " + quoted(path) + " не годится: " + describe(*fault));
        return false;
    }
    store.rememberSavedGame(path);
    showLoadedGame(game, std::move(std::get<GameState>(loaded)));
    return true;
}

void showLoadedGame(Game& game, GameState loaded) {
    game.state() = std::move(loaded);
    const GameState& s = game.state();
    WindowModel& w = game.main();

    // Every box and staff button is cleared first, so nothing the running
    // game owned outlives the load; then the marks of the file decide.
    for (std::size_t i = 0; i < s.businesses.size(); ++i)
        w[ownedBox(kBusinessKeys[i])].value = s.businesses[i].owned ? 1 : 0;
    for (std::size_t i = 0; i < s.property.size(); ++i)
        w[ownedBox(kPropertyKeys[i])].value = s.property[i].owned ? 1 : 0;
    // An empty staff-button slot is skipped; every other button is shown exactly while that staff
    // member is hired.
    for (std::size_t i = 0; i < s.staff.size(); ++i) {
        w[ownedBox(kStaffKeys[i])].value = s.staff[i].hired ? 1 : 0;
        for (std::string_view button : kStaffButtons[i])
            if (!button.empty()) w[button].visible = s.staff[i].hired;
    }

    refreshStatus(game);
    showPrices(game);
    refreshExchange(game);
}

void installPersistRules(Rules& rules, const Storage* storage, const std::shared_ptr<Journal>& journal) {
    // Without a storage a name is a file's path, as the player typed it.
    static const PlainSavedGames plainFiles;
    // plainFiles is static, so the lambdas below still refer to a live object after this function
    // returns; a storage is used through its SavedGameStore base.
    const SavedGameStore& store = storage ? static_cast<const SavedGameStore&>(*storage) : plainFiles;
    rules.onClick(kMainWindow, "cmdsave", [&store](Game& g) { saveGame(g, store); });
    rules.onClick(kMainWindow, "cmdload", [&store, journal](Game& g) {
        // Only a load that succeeds restarts the journal's history and tells the game; a cancelled
        // or refused load changes neither.
        if (!loadGame(g, store)) return;
        journal->startAnew();
        g.gameLoaded();
    });
}

}  // namespace delovar
