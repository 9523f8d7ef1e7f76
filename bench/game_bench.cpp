// How fast the game answers, without windows: the season step, the start of
// a game, the exchange's recomputation, saving and loading, and a click with
// and without the game kept in a data folder, early and late in a game.
//
//   delovar-bench [Google Benchmark's flags]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "finance/finance.h"
#include "forms/forms.h"
#include "forms/names.h"
#include "persist/data_folder.h"
#include "persist/kept_game.h"
#include "persist/loaded_game.h"
#include "persist/saved_game_text.h"
#include "play/rules.h"
#include "qt/keeping_thread.h"
#include "replay/scripted_front_end.h"

namespace delovar {
namespace {

// Says nothing and answers every input box at once: a name, an age, the file.
class QuietFrontEnd : public FrontEnd {
public:
    std::string file;
    void message(std::string_view, std::string_view) override {}
    bool question(std::string_view, std::string_view) override { return true; }
    std::optional<std::string> input(std::string_view title, std::string_view, std::string_view) override {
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
    // `seasons` played after the purchases: the history the game keeps grows with them.
    explicit Midgame(const Storage* data = nullptr, int seasons = 8) : game(frontEnd, random, makeRules(data)) {
        random.seed(7);
        game.startProgram();
        game.state().cash = 5000000;
        for (int i = 0; i < 5; ++i) click("cmdraboci");
        for (const char* control : {"cmdbar", "cmddom", "cmdmotocikl", "cmdcar", "cmdhome", "cmdvrach", "cmdadvokat",
                                    "cmdohrana", "cmd100000vp", "cmd1000p"})
            click(control);
        for (std::string_view company : kCompanyKeys) click("cmd" + std::string(company) + "p");
        // Kept young, short of the top and with the loan's deadline far, so
        // that a long life ends neither of age, by winning nor in bankruptcy.
        for (int season = 0; season < seasons; ++season) {
            game.state().age = 30;
            game.state().topReached = false;
            game.state().loanYears = 0;
            endSeason();
        }
        midgame = game.state();
    }

    void click(std::string_view control) { game.click(kMainWindow, control); }

    // Both halves of a season step: the button, then the results window's OK.
    void endSeason() {
        click("cmdendturn");
        game.click("et", "cmdok");
    }

    QuietFrontEnd frontEnd;
    replay::ScriptedRandom random;
    Game game;
    GameState midgame;  // as the constructor left it
};

void seasonStep(benchmark::State& bench) {
    Midgame g;
    // Every step starts from the same midgame, so that thousands of seasons
    // neither end the life nor grow the companies past the 32-bit limit.
    for (auto _ : bench) {
        g.game.state() = g.midgame;
        g.endSeason();
    }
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

// A click that changes the game, hiring a worker or dismissing one in turn,
// without a data folder and with one on the disk (not in memory), where the
// game is kept at the rest after every click. The difference is what
// keeping costs a click; keeping it early in a game (season 10) and late
// (season 150, with a long history) should cost the same. The desktop keeps
// the game on a thread of its own (the CPU time is the click's thread's);
// the replay writes it at once, and waits for the disk.
void click(benchmark::State& bench, const Storage* storage, int seasons) {
    Midgame g(storage, seasons);
    if (!g.game.mainOpen()) return bench.SkipWithError("the game ended");
    bool hire = true;
    for (auto _ : bench) {
        g.click(hire ? "cmdraboci" : "cmdrabocisell");
        hire = !hire;
    }
}

int seasons(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }

void clickWithoutKeeping(benchmark::State& bench) { click(bench, nullptr, seasons(bench)); }
BENCHMARK(clickWithoutKeeping)->Arg(10)->Arg(150)->Repetitions(9)->ReportAggregatesOnly(true);

// A data folder in a temporary folder on the disk, removed afterwards.
template <typename Use>
void withDataFolder(benchmark::State& bench, const Use& use) {
    std::string path = (std::filesystem::temp_directory_path() / "delovar-bench-XXXXXX").string();
    if (!::mkdtemp(path.data())) return bench.SkipWithError("no folder for the data");
    {
        auto opened = DataFolder::open(path);
        if (const auto* folder = std::get_if<std::unique_ptr<DataFolder>>(&opened)) use(**folder);
    }
    std::filesystem::remove_all(path);
}

void clickKeepingTheGame(benchmark::State& bench) {
    withDataFolder(bench, [&](const DataFolder& folder) {
        const qt::KeepingThread thread(folder);
        click(bench, &thread, seasons(bench));
    });
}
BENCHMARK(clickKeepingTheGame)->Arg(10)->Arg(150)->Repetitions(9)->ReportAggregatesOnly(true);

void clickKeepingTheGameAtOnce(benchmark::State& bench) {
    withDataFolder(bench, [&](const DataFolder& folder) { click(bench, &folder, seasons(bench)); });
}
BENCHMARK(clickKeepingTheGameAtOnce)->Arg(10)->Arg(150)->Repetitions(9)->ReportAggregatesOnly(true);

// The kept game's text alone, both ways.
void keptGameTextBothWays(benchmark::State& bench) {
    Midgame g;
    for (auto _ : bench) {
        const std::string text = keptGameText(g.game.inProgress(), forms::byName);
        benchmark::DoNotOptimize(readKeptGame(text, forms::byName).index());
    }
}
BENCHMARK(keptGameTextBothWays);

}  // namespace
}  // namespace delovar

BENCHMARK_MAIN();
