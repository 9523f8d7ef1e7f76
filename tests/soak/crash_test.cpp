// The program killed (SIGKILL) at random moments while it plays at random
// with a data folder: every next start resumes a game that was at a rest,
// and the kept game is never damaged.
//
// A child process plays; before every rest it notes the text the keeper is
// about to write. The parent kills it after a random while, then checks that
// the kept game on disk is whole and is one of the noted rests. The next
// child starts on that folder and must resume it without a question.
// DELOVAR_CRASH_ROUNDS sets the number of kills (30 by default).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "core/game.h"
#include "forms/forms.h"
#include "forms/names.h"
#include "persist/data_folder.h"
#include "persist/kept_game.h"
#include "play/rules.h"
#include "replay/scripted_front_end.h"
#include "tests/unit/temporary_folder.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using Rng = std::mt19937_64;

constexpr int kResumedWithAQuestion = 3;
constexpr int kDamagedAtStart = 4;

bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// Answers every box at once; remembers whether a question or a refusal to
// resume was shown since the last look.
class CarelessPlayer : public FrontEnd {
public:
    explicit CarelessPlayer(Rng& rng) : rng_(rng) {}
    bool asked = false;
    bool notResumed = false;

    void message(std::string_view title, std::string_view) override {
        notResumed = notResumed || title == "Игра не восстановлена";
    }
    bool question(std::string_view, std::string_view) override {
        asked = true;
        return chance(rng_, 0.5);
    }
    std::optional<std::string> input(std::string_view, std::string_view prompt, std::string_view) override {
        asked = true;
        if (prompt == "Введите имя") return chance(rng_, 0.5) ? "Иван" : "Пётр \"Крот\"";
        if (prompt == "Сколько вам лет?") return chance(rng_, 0.5) ? "30" : "61";
        return chance(rng_, 0.5) ? "игра" : "";
    }
    void windowOpened(const WindowModel&) override {}
    void windowClosed(const WindowModel&) override {}
    void programEnded() override {}

private:
    Rng& rng_;
};

std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

// A visible button or check box of a window on top, or the main window's close box.
void playOneAction(Game& game, Rng& rng) {
    if (chance(rng, 0.005)) {
        game.closeByPlayer(kMainWindow);
        return;
    }
    std::vector<std::pair<std::string, std::string>> choices;
    const auto consider = [&](const WindowModel& window) {
        for (const FormControl& c : window.form().controls())
            if ((c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox) &&
                game.reach(window.name(), c.name) == Reach::Taken && !(c.name == "cmdexit" && chance(rng, 0.95)))
                choices.emplace_back(window.name(), c.name);
    };
    if (game.mainOpen()) consider(game.main());
    for (const WindowModel* window : game.openWindows()) consider(*window);
    if (choices.empty()) return;
    const auto& [window, control] = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng)];
    game.click(window, control);
}

// The child: program runs one after another on the folder until killed.
[[noreturn]] void play(const std::string& dataPath, const std::string& restLog, std::uint64_t seed) {
    Rng rng(seed);
    auto opened = DataFolder::open(dataPath);
    if (!std::holds_alternative<std::unique_ptr<DataFolder>>(opened)) ::_exit(2);
    const auto& folder = *std::get<std::unique_ptr<DataFolder>>(opened);
    std::ofstream log(restLog, std::ios::app);
    CarelessPlayer player(rng);
    replay::ScriptedRandom random;
    random.seed(static_cast<std::uint32_t>(seed));
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // the parent is gone
    while (std::chrono::steady_clock::now() < stop) {
        auto journal = std::make_shared<Journal>();
        Rules rules = makeRules(&folder, journal);
        rules.atRest = [keep = rules.atRest, journal, &log](Game& g) {
            Journal atThisRest = *journal;  // with the history this rest keeps
            atThisRest.atRest(g.state());
            log << hashOf(keptGameText(g.inProgress(), forms::byName, atThisRest.history()))
                << std::endl;  // flushed before the write
            keep(g);
        };
        const bool kept = fs::exists(folder.keptGame());
        Game game(player, random, std::move(rules));
        player.asked = player.notResumed = false;
        game.startProgram();
        if (player.notResumed) ::_exit(kDamagedAtStart);
        if (kept && player.asked) ::_exit(kResumedWithAQuestion);
        while (!game.ended() && std::chrono::steady_clock::now() < stop) playOneAction(game, rng);
    }
    ::_exit(0);
}

std::set<std::size_t> notedRests(const std::string& restLog) {
    std::set<std::size_t> rests;
    std::ifstream log(restLog);
    for (std::size_t hash; log >> hash;) rests.insert(hash);
    return rests;
}

TEST(Crash, EveryStartAfterAKillResumesAGameThatWasAtARest) {
    const char* rounds = std::getenv("DELOVAR_CRASH_ROUNDS");
    const int kills = rounds ? std::atoi(rounds) : 30;
    testing::TemporaryFolder temporary;
    const std::string data = temporary / "delovar";
    const std::string restLog = temporary / "rests";
    Rng rng(20260612);
    int resumable = 0;
    for (int round = 0; round < kills; ++round) {
        const std::uint64_t seed = rng();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) play(data, restLog, seed);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself with "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        for (const auto& entry : fs::directory_iterator(data))
            ASSERT_FALSE(entry.path().filename().string().starts_with("damaged")) << "round " << round;
        const std::string kept = data + "/kept-game";
        if (!fs::exists(kept)) continue;  // killed at a game over, or before the first rest
        ++resumable;
        const std::string text = testing::readFile(kept);
        const auto read = readKeptGame(text, forms::byName);
        ASSERT_TRUE(std::holds_alternative<GameInProgress>(read))
            << "round " << round << ": " << describe(std::get<FileFault>(read));
        ASSERT_TRUE(notedRests(restLog).contains(hashOf(text))) << "round " << round << ": not a rest";
    }
    EXPECT_GT(resumable, kills / 2) << "most kills leave a game to resume";
}

}  // namespace
}  // namespace delovar
