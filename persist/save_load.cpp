#include "persist/save_load.h"

#include <array>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/price_list.h"
#include "core/status.h"
#include "finance/exchange.h"
#include "persist/file_access.h"
#include "persist/loaded_game.h"
#include "persist/persist_rules.h"

namespace delovar {
namespace {

constexpr std::string_view kTitle = "SAVE";
constexpr std::string_view kDefaultName = "диск:\\имя файла";
constexpr std::string_view kNotSaved = "Не сохранено";
constexpr std::string_view kNotLoaded = "Не загружено";

// A saved game has 165 short lines; anything far larger is not one.
constexpr std::size_t kLargestFile = 1 << 20;

// What a hired staff member shows besides the ticked box.
struct StaffControls {
    const char* box;
    std::array<const char*, 2> buttons;  // empty names are unused
};
constexpr std::array<StaffControls, 3> kStaffControls = {{
    {"chkvrach", {"cmdzdorovie", "cmdhospital"}},
    {"chkadvokat", {"cmdup", ""}},
    {"chkohrana", {"", ""}},
}};

std::string filePath(std::string answer) { return answer + std::string(kSavedGameExtension); }

std::string quoted(const std::string& path) { return "«" + path + "»"; }

}  // namespace

void saveGame(Game& game) {
    const std::string path = filePath(game.ask(kTitle, "Куда?", kDefaultName));
    const auto text = savedGameText(game.state());
    if (const auto* fault = std::get_if<FileFault>(&text)) {
        game.message(kNotSaved, "Игру нельзя записать в файл: " + describe(*fault));
        return;
    }
    if (const auto why = replaceFile(path, std::get<std::string>(text))) {
        game.message(kNotSaved, "Не удалось записать файл " + quoted(path) + ": " + *why);
        return;
    }
    refreshStatus(game);
}

void loadGame(Game& game) {
    const std::string path = filePath(game.ask(kTitle, "Откуда?", kDefaultName));
    const auto bytes = readSmallFile(path, kLargestFile);
    if (const auto* failure = std::get_if<ReadFailure>(&bytes)) {
        game.message(kNotLoaded, "Не удалось прочитать файл " + quoted(path) + ": " + failure->why);
        return;
    }
    auto loaded = loadedGame(std::get<std::string>(bytes), game.state());
    if (const auto* fault = std::get_if<FileFault>(&loaded)) {
        game.message(kNotLoaded, "Файл " + quoted(path) + " не годится: " + describe(*fault));
        return;
    }
    showLoadedGame(game, std::move(std::get<GameState>(loaded)));
}

void showLoadedGame(Game& game, GameState loaded) {
    game.state() = std::move(loaded);
    const GameState& s = game.state();
    WindowModel& w = game.main();

    // Every box and staff button is cleared first, so nothing the running
    // game owned outlives the load; then the marks of the file decide.
    for (std::size_t i = 0; i < s.businesses.size(); ++i)
        w["chk" + std::string(kBusinessKeys[i])].value = s.businesses[i].owned ? 1 : 0;
    for (std::size_t i = 0; i < s.property.size(); ++i)
        w["chk" + std::string(kPropertyKeys[i])].value = s.property[i].owned ? 1 : 0;
    for (std::size_t i = 0; i < s.staff.size(); ++i) {
        const StaffControls& controls = kStaffControls[i];
        w[controls.box].value = s.staff[i].hired ? 1 : 0;
        for (const char* button : controls.buttons)
            if (*button) w[button].visible = s.staff[i].hired;
    }

    refreshStatus(game);
    showPrices(game);
    refreshExchange(game);
}

void installPersistRules(Rules& rules) {
    rules.onClick(kMainWindow, "cmdsave", saveGame);
    rules.onClick(kMainWindow, "cmdload", loadGame);
}

}  // namespace delovar
