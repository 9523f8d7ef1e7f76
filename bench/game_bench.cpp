// How fast the game answers, without windows: the season step, the start of
// a game, the exchange's recomputation, saving and loading.
//
//   delovar-bench [Google Benchmark's flags]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "finance/exchange.h"
#include "game/rules.h"
#include "persist/loaded_game.h"
#include "persist/saved_game_text.h"
#include "replay/scripted_front_end.h"

namespace delovar {
namespace {

// Says nothing and answers every input box at once: a name, an age, the file.
class QuietFrontEnd : public FrontEnd {
public:
    std::string file;
    void message(std::string_view, std::string_view) override {}
    std::string input(std::string_view title, std::string_view, std::string_view) override {
        if (title == "Имя") return "Иван";
        if (title == "Возраст") return "30";
        return file;
    }
    void windowOpened(const WindowModel&) override {}
    void windowClosed(const WindowModel&) override {}
    void programEnded() override {}
};

// A game some years in: workers, two businesses, property, the three staff
// and stakes in every company, so that every part of the season step has
// something to do. The guards keep the street quiet and the doctor keeps
// the player alive, so it runs for as long as a benchmark likes.
class Midgame {
public:
    Midgame() : game(frontEnd, random, makeRules()) {
        random.seed(7);
        game.startProgram();
        game.state().cash = 5000000;
        for (int i = 0; i < 5; ++i) click("cmdraboci");
        for (const char* control : {"cmdbar", "cmddom", "cmdmotocikl", "cmdcar", "cmdhome", "cmdvrach", "cmdadvokat",
                                    "cmdohrana", "cmd100000vp", "cmd1000p"})
            click(control);
        for (std::string_view company : kCompanyKeys) click("cmd" + std::string(company) + "p");
        for (int season = 0; season < 8; ++season) endSeason();
    }

    void click(std::string_view control) { game.click(kMainWindow, control); }

    // Both halves of a season step: the button, then the results window's OK.
    void endSeason() {
        GameState& s = game.state();
        s.age = 30;  // neither old age, the calendar nor the loan's deadline ever runs out
        s.year = 2000;
        s.loanYears = 0;
        click("cmdendturn");
        game.click("et", "cmdok");
    }

    QuietFrontEnd frontEnd;
    replay::ScriptedRandom random;
    Game game;
};

void seasonStep(benchmark::State& bench) {
    Midgame g;
    for (auto _ : bench) g.endSeason();
    if (!g.game.mainOpen()) bench.SkipWithError("the game ended");
}
BENCHMARK(seasonStep);

// A new game on a fresh main window: start values, prices, status, exchange.
void gameStart(benchmark::State& bench) {
    Midgame g;
    for (auto _ : bench) g.click("cmdnew");
}
BENCHMARK(gameStart);

// The program's start without windows: the rules' table, the two
// questions and the first game.
void programStart(benchmark::State& bench) {
    QuietFrontEnd frontEnd;
    replay::ScriptedRandom random;
    for (auto _ : bench) {
        Game game(frontEnd, random, makeRules());
        game.startProgram();
        benchmark::DoNotOptimize(game.state().netWorth);
    }
}
BENCHMARK(programStart);

void exchangeRecompute(benchmark::State& bench) {
    Midgame g;
    for (auto _ : bench) refreshExchange(g.game);
}
BENCHMARK(exchangeRecompute);

// Saving and loading through their buttons, the file in memory when the
// system has a memory file system; saving waits for the file to reach the disk.
std::string benchFile() {
    const std::filesystem::path folder =
        ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    return (folder / ("delovar-bench-" + std::to_string(::getpid()))).string();
}

void saveGame(benchmark::State& bench) {
    Midgame g;
    g.frontEnd.file = benchFile();
    for (auto _ : bench) g.click("cmdsave");
    std::filesystem::remove(g.frontEnd.file + ".kpx");
}
BENCHMARK(saveGame);

void loadGame(benchmark::State& bench) {
    Midgame g;
    g.frontEnd.file = benchFile();
    g.click("cmdsave");
    for (auto _ : bench) g.click("cmdload");
    if (!g.game.state().businesses[Bar].owned) bench.SkipWithError("the game was not loaded");
    std::filesystem::remove(g.frontEnd.file + ".kpx");
}
BENCHMARK(loadGame);

// The file's text alone, both ways, without the disk.
void savedGameTextBothWays(benchmark::State& bench) {
    Midgame g;
    for (auto _ : bench) {
        const auto text = savedGameText(g.game.state());
        const auto loaded = loadedGame(std::get<std::string>(text), g.game.state());
        benchmark::DoNotOptimize(loaded.index());
    }
}
BENCHMARK(savedGameTextBothWays);

}  // namespace
}  // namespace delovar

BENCHMARK_MAIN();
