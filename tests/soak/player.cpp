/*
 * Plays the game at random for a set number of actions and stops at the first broken expectation.
 * runSoak owns one random source that drives the choice of action, SoakFrontEnd's answers and the
 * seed of each program run, so one seed repeats the whole session. Each step either starts a fresh
 * ProgramRun, when none is running or the last one ended, or lets choose pick a weighted action
 * and perform it. The observations before and after each step go to the ledger and checkState.
 * Saved games go to a SaveFolder that is also the working folder, and the player now and then
 * damages or enriches a file there behind the game's back, telling the ledger.
 */
#include "tests/soak/player.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>

#include "core/game.h"
#include "forms/forms.h"
#include "forms/names.h"
#include "game/status.h"
#include "persist/saved_game_text.h"
#include "play/rules.h"
#include "replay/script.h"
#include "replay/scripted_front_end.h"
#include "tests/soak/ledger.h"

namespace delovar::soak {
namespace {

namespace fs = std::filesystem;
using Rng = std::mt19937_64;

// A fresh folder for the saved games, the working folder while it lives so
// that an empty file name (".kpx") lands in it too.
class SaveFolder {
public:
    SaveFolder() {
        const fs::path shm = "/dev/shm";
        // /dev/shm is preferred when it is writable; otherwise the system's temporary folder is
        // used.
        const fs::path base = ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
        std::string pattern = (base / "delovar-soak-XXXXXX").string();
        // mkdtemp creates the folder and rewrites the XXXXXX in place, so afterwards pattern holds
        // the real path; on failure the throw comes before the working folder changes.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + base.string());
        path_ = pattern;
        previous_ = fs::current_path();
        // Switching the working folder is what makes a relative name, such as the ".kpx" of a
        // canceled answer, land inside this folder.
        fs::current_path(path_);
    }
    // Returns to the previous working folder before removing the tree; errors from either step go
    // into ignored instead of being thrown.
    ~SaveFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    fs::path previous_;
};

template <typename T, std::size_t N>
const T& pick(Rng& rng, const std::array<T, N>& choices) {
    // Each entry is equally likely, so a repeated entry weighs more: "Иван" comes up three times
    // in twelve.
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// Answers the input boxes as a careless player would: mostly sensible, now
// and then a secret name, a text the game must refuse, or Cancel.
class SoakFrontEnd : public FrontEnd {
public:
    SoakFrontEnd(Rng& rng, std::string folder) : rng_(rng), folder_(std::move(folder)) {}

    // runSoak clears this before each action; it gathers the messages and the input answers shown
    // during that action, which feed the ledger check and the transcript.
    Shown shown;  // since the player's last action

    void message(std::string_view title, std::string_view text) override { shown.messages.emplace_back(title, text); }
    // The soak's player means what it clicks: a game ends when it says so.
    bool question(std::string_view, std::string_view) override { return true; }
    std::optional<std::string> input(std::string_view, std::string_view prompt, std::string_view) override {
        std::string answer = answerTo(prompt);
        shown.inputs.emplace_back(prompt, answer);
        return answer;
    }
    void windowOpened(const WindowModel&) override {}
    void windowClosed(const WindowModel&) override {}
    void programEnded() override {}

private:
    std::string answerTo(std::string_view prompt) {
        static constexpr std::array<const char*, 12> kNames = {"Иван",
                                                               "Иван",
                                                               "Иван",
                                                               "",
                                                               "%%%",
                                                               "kvartirant",
                                                               "Kvartirant",
                                                               "Пётр, сын Ивана",
                                                               " Пробел впереди",
                                                               "\"Кавычки\"",
                                                               "Smile 😀",
                                                               "名前"};
        static constexpr std::array<const char*, 20> kAges = {"30", "30",  "25",  "40",    "18",   "",     "14",
                                                              "13", "-5",  "0",   "18.5",  " 25 ", "60",   "61",
                                                              "62", "120", "abc", "99999", "1e3",  "32767"};
        // Prompts are matched exactly; any other prompt is answered as a file prompt.
        if (prompt == "Введите имя") return pick(rng_, kNames);
        if (prompt == "Сколько вам лет?") return pick(rng_, kAges);
        // The file number is drawn before either chance, so every file prompt uses up the same
        // draws up to that point. Five names keep saves and loads landing on the same few files.
        const std::string file = "/game" + std::to_string(std::uniform_int_distribution<int>(0, 4)(rng_));
        if (chance(rng_, 0.05)) return {};                                   // Cancel: ".kpx" here
        if (chance(rng_, 0.05)) return folder_ + "/нет такой папки" + file;  // cannot be written or read
        return folder_ + file;
    }

    Rng& rng_;
    std::string folder_;
};

// One run of the program with its own random source.
struct ProgramRun {
    // random is declared before game, so it is built first and can be handed to Game; only the low
    // 32 bits of the seed reach it.
    ProgramRun(SoakFrontEnd& frontEnd, std::uint64_t seed, const Rules& rules) : game(frontEnd, random, rules) {
        random.seed(static_cast<std::uint32_t>(seed));
    }
    replay::ScriptedRandom random;
    Game game;
};

// How often the player reaches for a control; everything else weighs 1.
double weightOf(std::string_view window, std::string_view control) {
    struct Weight {
        std::string_view window, control;
        double weight;
    };
    // Weights are relative: on the main window, cmdendturn at 6 is six times as likely as an
    // ordinary button at 1, and cmdnew at 0.03 is rare.
    static constexpr std::array<Weight, 12> kWeights = {{
        {kMainWindow, "cmdendturn", 6},
        {kMainWindow, "cmdraboci", 3},
        {kMainWindow, "cmdnew", 0.03},
        {kMainWindow, "cmdexit", 0.03},
        {kMainWindow, "cmdsave", 0.5},
        {kMainWindow, "cmdload", 0.5},
        {kMainWindow, "vmdhelp2", 0.2},
        {kMainWindow, "cmdabout", 0.2},
        {"gameover", "cmdexit", 0.05},
        {"kazino", "cmdexit", 0.3},
        {"kazino", "cmdgo", 2},
        {"kazino", "cmdgoloh", 2},
    }};
    for (const Weight& w : kWeights)
        if (w.window == window && w.control == control) return w.weight;
    return 1;
}

// What the player may do with one control of a window, when it is visible.
struct Handle {
    Action::Kind kind;
    std::size_t control;
    double weight;
};

// The buttons and check boxes of a form to click, and the main window's
// controls with a hint to move the mouse over; worked out once per form.
const std::vector<Handle>& handles(const Form& form) {
    // The cache is keyed by the form's address, so each list is built once. Entries of a std::map
    // stay put, so the Handle pointers that choose keeps remain valid.
    static std::map<const Form*, std::vector<Handle>> cache;
    auto [it, fresh] = cache.try_emplace(&form);
    if (fresh) {
        for (std::size_t i = 0; i < form.controls().size(); ++i) {
            const FormControl& described = form.controls()[i];
            // Buttons and check boxes are clicked with their table weight; controls of the main
            // window that have a hint are only hovered, at 0.02; any other control gets no handle.
            if (described.kind == ControlKind::Button || described.kind == ControlKind::CheckBox)
                it->second.push_back({Action::Kind::Click, i, weightOf(form.name(), described.name)});
            else if (form.name() == kMainWindow && !described.hint.empty())
                it->second.push_back({Action::Kind::Hover, i, 0.02});
        }
    }
    return it->second;
}

// Picks one of the visible controls of the windows that take clicks now, a
// mouse move over the main window, a window's close box, or changing a
// saved file by hand.
Action choose(const Game& game, const Ledger& ledger, Rng& rng) {
    std::vector<const WindowModel*> windows;
    if (game.mainOpen()) windows.push_back(&game.main());
    for (const WindowModel* w : game.openWindows()) windows.push_back(w);

    std::vector<std::pair<const WindowModel*, const Handle*>> choices;
    std::vector<double> weights;
    // These handles belong to no control, so their control index is not used.
    static const Handle kCloseBox{Action::Kind::CloseBox, 0, 0.3};
    static const Handle kDamage{Action::Kind::DamageFile, 0, 0.02};
    static const Handle kEnrich{Action::Kind::EnrichFile, 0, 0.02};
    for (const WindowModel* w : windows) {
        // The window's first control stands in for the whole window: only Taken or Hidden means
        // the window is not under another that blocks it.
        const Reach reach = game.reach(w->name(), w->form().controls().front().name);
        if (reach != Reach::Taken && reach != Reach::Hidden) continue;  // under a modal window
        for (const Handle& handle : handles(w->form())) {
            if (!w->controls()[handle.control].visible) continue;
            choices.emplace_back(w, &handle);
            weights.push_back(handle.weight);
        }
        // Every window but the main one gets a close box action, when its form has a close box.
        if (w->name() != kMainWindow && w->form().closeBox()) {
            choices.emplace_back(w, &kCloseBox);
            weights.push_back(kCloseBox.weight);
        }
    }
    const auto& files = ledger.savedFiles();
    // File actions are offered only once the ledger knows of a saved file; each weighs 0.02,
    // whatever the number of files.
    if (!files.empty())
        for (const Handle* handle : {&kDamage, &kEnrich}) {
            choices.emplace_back(nullptr, handle);
            weights.push_back(handle->weight);
        }

    // An index is drawn with probability weight over the sum of weights. With no choices at all,
    // at throws, and runSoak reports that as a throw.
    const auto [window, handle] =
        choices.at(std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng));
    // A null window marks a file action: a file is picked uniformly from the ledger's map, and its
    // path travels in the action's control field with an empty window.
    if (!window) {
        auto file = files.begin();
        std::advance(file, std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(rng));
        return {handle->kind, {}, file->first};
    }
    // A close box belongs to the window as a whole, so it carries no control name.
    std::string control =
        handle->kind == Action::Kind::CloseBox ? std::string() : window->form().controls()[handle->control].name;
    return {handle->kind, window->name(), control};
}

// Makes a saved game unreadable: cut short at a line, or a word where the cash should be.
void damage(const std::string& path, Rng& rng) {
    // Each line is written back with "\n"; getline drops only the "\n", so a "\r" before it stays
    // in the line.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    // With more than three lines, half the time the third line becomes a word. Otherwise the file
    // is cut to between 0 and min(size, 160) lines: a 200-line file keeps 0 to 160.
    if (chance(rng, 0.5) && lines.size() > 3)
        lines[2] = "много\r\n";
    else
        lines.resize(std::uniform_int_distribution<std::size_t>(0, std::min<std::size_t>(lines.size(), 160))(rng));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line;
}

// Writes a saved game back with its cash raised to the edge of 32 bits, as a
// player editing the file might: its net worth still just fits, and the game
// loaded from it plays on where most actions would leave the 32 bits.
void enrich(const std::string& path, Ledger& ledger, Rng& rng) {
    // The path must be one the ledger knows, or at throws.
    GameState rich = ledger.savedFiles().at(path);
    // room is the largest cash that keeps cash, real estate and deposit within INT32_MAX. With
    // real estate 1000000 and deposit 500000, room is 2145983647; with three digits drawn, below
    // is 1000 and cash falls between 2145982647 and 2145983647.
    const std::int64_t room = std::int64_t{INT32_MAX} - rich.realEstate - rich.deposit;
    // Left below the edge: anything from nothing to ten million, each power of ten as likely.
    std::int64_t below = 1;
    for (int digits = std::uniform_int_distribution<int>(0, 7)(rng); digits > 0; --digits) below *= 10;
    rich.cash =
        static_cast<std::int32_t>(room - std::uniform_int_distribution<std::int64_t>(0, std::min(room, below))(rng));
    recomputeStatus(rich);
    const auto text = savedGameText(rich);
    // When savedGameText gives no text, the file and the ledger are both left as they were.
    if (!std::holds_alternative<std::string>(text)) return;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::get<std::string>(text);
    // The ledger learns the file's new state, so a later load from it is checked against the
    // raised cash.
    ledger.fileChanged(path, rich);
}

void perform(Game& game, const Action& action, Ledger& ledger, Rng& rng) {
    switch (action.kind) {
        case Action::Kind::Click: {
            const Reach reach = game.click(action.window, action.control);
            // choose only offers visible controls of windows that take clicks, so any other result
            // is raised, caught in runSoak and reported as a fault.
            if (reach != Reach::Taken) throw std::logic_error("a visible control on top was not taken");
            break;
        }
        case Action::Kind::Hover:
            game.hover(action.window, action.control);
            break;
        case Action::Kind::CloseBox:
            game.closeByPlayer(action.window);
            break;
        case Action::Kind::DamageFile:
            damage(action.control, rng);
            // nullopt tells the ledger that the file no longer holds a loadable game.
            ledger.fileChanged(action.control, std::nullopt);
            break;
        case Action::Kind::EnrichFile:
            enrich(action.control, ledger, rng);
            break;
    }
}

// Builds one transcript line: the number and the action, then each input answer and each message
// shown, quoted.
std::string transcript(std::uint64_t number, const Action& action, const Shown& shown) {
    std::ostringstream line;
    line << "#" << number << " " << action.describe();
    for (const auto& [prompt, answer] : shown.inputs)
        line << "\n    input " << replay::quote(prompt) << " -> " << replay::quote(answer);
    for (const auto& [title, text] : shown.messages)
        line << "\n    message " << replay::quote(title) << " " << replay::quote(text);
    return line.str();
}

}  // namespace

SoakReport runSoak(const SoakOptions& options, std::ostream& log) {
    const auto started = std::chrono::steady_clock::now();
    // Declared before the run, so it is destroyed after it, and the folder is removed only once
    // the last game is gone.
    SaveFolder folder;
    Rng rng(options.seed);
    SoakFrontEnd frontEnd(rng, folder.path());
    const Rules rules = makeRules();
    Ledger ledger;
    std::unique_ptr<ProgramRun> run;
    Observation now;
    SoakReport report;
    std::deque<std::string> recent;  // the last actions, for a failure's report

    // The replay command plays up to and including the failing action and traces the 40 before it:
    // a failure at 1000 gives --actions 1001 --trace-from 960.
    const auto fail = [&](std::uint64_t number, const Faults& faults) {
        report.passed = false;
        log << "soak FAILED at action " << number << " of seed " << options.seed << "\n";
        log << "replay: delovar-soak --seed " << options.seed << " --actions " << number + 1 << " --trace-from "
            << (number > 40 ? number - 40 : 0) << "\n";
        for (const std::string& line : recent) log << line << "\n";
        for (const std::string& fault : faults.list) log << "  broken: " << fault << "\n";
    };

    // The loop stops after the first failure because fail clears passed.
    for (std::uint64_t number = 0; number < options.actions && report.passed; ++number) {
        Faults faults;
        Action action;
        try {
            // Starting a program counts as an action named program start, and as one run and one
            // game.
            if (!run || run->game.ended()) {
                frontEnd.shown = {};
                // The run's seed comes from rng, so each run's game randomness follows from the
                // soak seed.
                run = std::make_unique<ProgramRun>(frontEnd, rng(), rules);
                run->game.startProgram();
                now = observe(run->game);
                action = {Action::Kind::Click, "program", "start"};
                ledger.programStarted(now, faults);
                checkState(now, faults);
                ++report.programRuns;
                ++report.games;
            } else {
                action = choose(run->game, ledger, rng);
                // Cleared after choose and before perform, so shown holds only what this action
                // brought up.
                frontEnd.shown = {};
                perform(run->game, action, ledger, rng);
                Observation after = observe(run->game);
                ledger.check(action, now, after, frontEnd.shown, faults);
                checkState(after, faults);

                const Shown& shown = frontEnd.shown;
                report.seasons += action.is(kMainWindow, "cmdendturn");
                // An ending is a step into Phase::Over; a game is counted when play leaves Over,
                // as well as on a successful load or cmdnew.
                report.endings += now.phase != Phase::Over && after.phase == Phase::Over;
                report.games += now.phase == Phase::Over && after.phase != Phase::Over;
                // A save counts only when "Куда?" got an answer and no "Не сохранено" box
                // followed.
                report.saves +=
                    action.is(kMainWindow, "cmdsave") && shown.answerTo("Куда?") && !shown.hasTitle("Не сохранено");
                const bool loaded = action.is(kMainWindow, "cmdload") && shown.answerTo("Откуда?") &&
                                    !shown.hasTitle("Не загружено") && !shown.hasTitle("Слишком много");
                report.loads += loaded;
                report.games += loaded || action.is(kMainWindow, "cmdnew");
                report.casinoVisits += !now.has("payvhod") && after.has("payvhod");
                report.undone += shown.hasTitle("Слишком много");
                // now moves on only when the step finished; after a throw it keeps the previous
                // observation.
                now = std::move(after);
            }
        } catch (const std::exception& fault) {
            // Any exception thrown by the game or the player during the step becomes a broken
            // expectation for this action.
            SOAK_EXPECT(faults, false, std::string("the game threw: ") + fault.what());
        }
        // After a throw this still reads the previous observation.
        report.richest = std::max<std::int64_t>(report.richest, now.state.netWorth);
        report.checks += faults.checked;
        report.actions = number + 1;

        // The line is made even for a failing action, so the report's recent lines end with it.
        std::string line = transcript(number, action, frontEnd.shown);
        if (number >= options.traceFrom) log << line << "\n";
        recent.push_back(std::move(line));
        // Only the last twelve lines are kept for a failure's report.
        if (recent.size() > 12) recent.pop_front();
        if (faults.any()) fail(number, faults);
    }
    // seconds covers the whole soak, including folder setup and the failure report.
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace delovar::soak
