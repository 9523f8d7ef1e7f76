// The engine of the browser edition: the rules with the page as their front
// end and the page's store as the player's storage. The page reaches it
// through these functions, which engine.js wraps as the Engine object.

#include <emscripten.h>

#include <memory>
#include <string>

#include "play/play.h"
#include "web/engine/browser_front_end.h"
#include "web/engine/browser_store.h"
#include "web/engine/json_writer.h"
#include "web/engine/views_json.h"

namespace {

using namespace delovar;

// A game of `?seed=N`: the draws of that seed alone, as the replay's `seed N`.
class SteadyRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
    void reseedFromClock() override {}
};

// The one program the page runs.
struct Program {
    web::BrowserFrontEnd frontEnd;
    web::BrowserStore store;
    std::unique_ptr<KeyValueStorage> storage;
    std::unique_ptr<Random> random;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::unique_ptr<Game> game;
};

Program& program() {
    static Program p;
    return p;
}

// A text handed to the page stays valid until the next one of its kind.
const char* handOver(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

int reachOf(Reach r) { return static_cast<int>(r); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void delovar_start(int seeded, unsigned seed, int keepsGames, int withStorage) {
    Program& p = program();
    if (p.game) return;
    if (seeded) {
        p.random = std::make_unique<SteadyRandom>(seed);
    } else {
        auto random = std::make_unique<SeededRandom>();
        random->reseedFromClock();
        p.random = std::move(random);
    }
    if (withStorage) p.storage = std::make_unique<KeyValueStorage>(p.store, keepsGames != 0);
    p.game = std::make_unique<Game>(p.frontEnd, *p.random, makeRules(p.storage.get(), p.journal));
    p.game->startProgram();
}

EMSCRIPTEN_KEEPALIVE int delovar_click(const char* window, const char* control) {
    Program& p = program();
    if (!p.game || !p.game->started()) return reachOf(Reach::WindowNotOpen);
    return reachOf(p.game->click(window, control));
}

EMSCRIPTEN_KEEPALIVE int delovar_close(const char* window) {
    Program& p = program();
    if (!p.game || !p.game->started()) return reachOf(Reach::WindowNotOpen);
    return reachOf(p.game->closeByPlayer(window));
}

// While the page waits for a box, no window but the box is on top.
EMSCRIPTEN_KEEPALIVE int delovar_hover(const char* window, const char* control) {
    Program& p = program();
    if (!p.game || !p.game->started()) return reachOf(Reach::WindowNotOpen);
    if (p.frontEnd.waiting()) return reachOf(Reach::NotOnTop);
    return reachOf(p.game->hover(window, control));
}

EMSCRIPTEN_KEEPALIVE const char* delovar_forms() {
    static std::string text;
    return handOver(text, web::formsJson());
}

// The outward names the page treats apart, from the game's own list, so
// that the page spells none of them again.
EMSCRIPTEN_KEEPALIVE const char* delovar_names() {
    static std::string text;
    web::JsonWriter json;
    json.beginObject();
    json.key("mainWindow").string(kMainWindow).key("casinoWindow").string(kCasinoWindow);
    json.key("journalWindow").string(kJournalWindow).key("recordsWindow").string(kRecordsWindow);
    json.key("gameOverWindow").string(kGameOverWindow);
    json.key("hintLine").string(kHintLine).key("wheelPicture").string(kWheelPicture);
    json.key("reelControls").beginArray();
    for (const std::string_view reel : kReelControls) json.string(reel);
    json.endArray();
    json.key("keptGameKey").string(KeyValueStorage::kKeptGame).key("savedGamesPrefix").string(KeyValueStorage::kSaves);
    json.endObject();
    return handOver(text, json.text());
}

EMSCRIPTEN_KEEPALIVE const char* delovar_windows() {
    static std::string text;
    Program& p = program();
    return handOver(text, p.game ? web::windowsJson(*p.game) : R"({"ended":false,"windows":[]})");
}

EMSCRIPTEN_KEEPALIVE const char* delovar_journal() {
    static std::string text;
    return handOver(text, web::journalJson(*program().journal));
}

EMSCRIPTEN_KEEPALIVE const char* delovar_rules_text() {
    static const std::string text(forms::rulesText());  // with the end the page reads up to
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* delovar_rank_name(int rank) {
    static std::string text;
    return handOver(text, std::string(rankName(rank)));
}

// Why a file the player brings in is no game this engine reads, or null;
// with no bytes yet, only whether its size alone refuses it.
EMSCRIPTEN_KEEPALIVE const char* delovar_file_fault(int kept, double size, const char* bytes, int hasBytes) {
    static std::string text;
    const GameFile kind = kept ? GameFile::Kept : GameFile::Saved;
    if (size > static_cast<double>(largestGameFile(kind))) return handOver(text, std::string(kFileTooLarge));
    if (!hasBytes) return nullptr;
    const auto fault = gameFileFault(kind, std::string_view(bytes, static_cast<std::size_t>(size)));
    return fault ? handOver(text, *fault) : nullptr;
}

// The kept game's text, or null when none is kept.
EMSCRIPTEN_KEEPALIVE const char* delovar_kept_game_text() {
    static std::string text;
    const Program& p = program();
    if (!p.storage || !p.storage->lastKeptGame()) return nullptr;
    return handOver(text, *p.storage->lastKeptGame());
}
}
