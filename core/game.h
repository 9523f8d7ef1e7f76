#pragma once
// One run of the program: the running game's state, its open windows and
// the rules that answer the player's clicks. Front ends feed clicks and
// mouse moves in; the rules change the state and the windows' models.
//
// Windows never block inside the game. A modal window that a rule must wait
// for (the season results, the casino) takes a continuation that runs once
// the window, and any modal window its closing handler opened, are closed.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/front_end.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/window_model.h"

namespace delovar {

enum class Modality { Modal, Modeless };

// Why a click, mouse move or close box was not taken.
enum class Reach { Taken, UnknownWindow, UnknownControl, WindowNotOpen, NotOnTop, Hidden, NoCloseBox, ProgramEnded };

// A game in progress as resuming it needs it.
struct GameInProgress {
    GameState state;
    std::vector<ControlState> mainControls;    // in the order of the main window's form
    std::vector<std::string> modelessWindows;  // left open, in the order they were opened
    bool played = false;                       // see Game::played()
    bool operator==(const GameInProgress&) const = default;
};

class Game {
public:
    Game(FrontEnd& frontEnd, Random& random, Rules rules);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- The front end's side ---
    void startProgram();  // opens the first main window
    // A check box flips first; a menu item that stands for a button clicks it.
    Reach click(std::string_view window, std::string_view control);
    Reach hover(std::string_view window, std::string_view control);  // the hint line
    // The player closed a window with its title bar's close box: the rules'
    // close box handler runs, or else the window is unloaded as its own close
    // button would, and whatever waited for it goes on.
    Reach closeByPlayer(std::string_view window);
    // The desktop's session ends: the game is kept as it stands if it is at
    // a rest (otherwise as at its last rest), and the program ends. A handler
    // waiting for a box stops once the box is gone.
    void endSession();
    // Runs any action as a click runs its handler: a result that does not fit
    // undoes it, and a game over ends it. For tests and tools.
    void act(const Handler& action);
    bool started() const { return main_ != nullptr; }
    bool ended() const { return ended_; }
    // The window a click would reach, or why it would not.
    Reach reach(std::string_view window, std::string_view control) const;
    // Whether the window is open and on top, or why it is not.
    Reach reachWindow(std::string_view window) const;
    // No handler running, no modal window open: the moment to keep the game.
    bool atRest() const;
    // The secondary windows open now, in the order they were opened.
    std::vector<const WindowModel*> openWindows() const;
    bool isModal(std::string_view window) const;

    // --- The rules' side ---
    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    // The main window's model; after a game over, the ended game's window.
    WindowModel& main() { return *main_; }
    const WindowModel& main() const { return *main_; }
    bool mainOpen() const { return mainOpen_; }
    WindowModel* findWindow(std::string_view name);
    const WindowModel* findWindow(std::string_view name) const;
    WindowModel& window(std::string_view name);  // an open window; a fault otherwise
    const Form* formOf(std::string_view window) const { return rules_.form(window); }
    Random& random() { return random_; }

    void message(std::string_view title, std::string_view text);
    // An input box whose Cancel is an empty answer.
    std::string ask(std::string_view title, std::string_view prompt, std::string_view defaultAnswer);
    // An input box; Cancel gives nullopt, and the click that asked counts as
    // declined: it changed nothing.
    std::optional<std::string> askOrCancel(std::string_view title, std::string_view prompt,
                                           std::string_view defaultAnswer);
    std::optional<std::string> askFileName(std::string_view title, std::string_view prompt,
                                           std::string_view defaultAnswer, const FileChoice& choice);
    // A question box: true for "Да"; "Нет" makes the click declined, as Cancel does.
    bool question(std::string_view title, std::string_view text);
    void notice(std::string_view text);
    // Writes a value the rules have just drawn into a control of an open
    // window and tells the front end, which may show it in motion.
    void setDrawnValue(std::string_view window, std::string_view control, int value);
    // Tells the journal what happened where no box says it, such as the
    // money a thief took; the player sees nothing now.
    void note(std::string_view what);

    // The running game with its main window and modeless windows; and, at
    // program start only, that game opened again as it was, then changed as
    // the rules' gameResumed says.
    GameInProgress inProgress() const;
    void resumeGame(const GameInProgress& kept);
    // Whether the game is in progress: a click since its start or load changed
    // a value of its state (other than the restart flag and the news line).
    // Undoing does not take it back.
    bool played() const { return played_; }
    // A game read from a file has replaced the running one: it starts afresh,
    // not in progress, with nothing to undo.
    void gameLoaded();
    // Whether the undo item has a step to take back.
    bool canUndo() const { return !undoSteps_.empty(); }
    // The longest way back: older steps are forgotten first.
    static constexpr std::size_t kUndoSteps = 200;

    // Opens a window (its load handler runs first). A window already open is
    // left as it is. `afterClose` runs once it has closed (see above).
    WindowModel& openWindow(std::string_view name, Modality modality, Handler afterClose = {});
    void closeWindow(std::string_view name);

    // Ends the running game: the game-over window opens and the handler that
    // called this is left at once. `ending` says how it ended, for the records.
    [[noreturn]] void gameOver(std::string_view ending);
    // How the last game ended, as gameOver was told; empty while it runs.
    const std::string& ending() const { return ending_; }
    // A fresh game on a fresh main window; the player's name, first age and
    // the restart flag carry over.
    void restart();
    void endProgram();

private:
    struct Snapshot;
    // What waits for a window to close, each with the action it belongs to.
    using Waiting = std::vector<std::pair<Handler, std::shared_ptr<Snapshot>>>;
    struct OpenWindow {
        std::unique_ptr<WindowModel> model;
        Modality modality;
        Waiting afterClose;
        std::uint64_t serial;
    };
    // What a click found, to tell afterwards whether it was a step to undo and
    // whether it put the game in progress.
    struct ClickStart {
        bool onMain = false;
        GameState state;
        std::vector<ControlState> mainControls;  // a main window click's only
        std::uint64_t draws = 0;
        std::uint64_t gameStarts = 0;
    };
    // The rules' draws, counted: a click that draws cannot be undone.
    class CountedRandom : public Random {
    public:
        explicit CountedRandom(Random& source) : source_(source) {}
        double uniform() override {
            ++draws;
            return source_.uniform();
        }
        void reseedFromClock() override { source_.reseedFromClock(); }
        std::uint64_t draws = 0;

    private:
        Random& source_;
    };
    // What the undo item puts back: the game and the main window before a step.
    struct UndoStep {
        GameState state;
        std::vector<ControlState> mainControls;
    };

    void openMainWindow();
    void closeMainWindow();
    void dispatch(const Handler& handler, const std::shared_ptr<Snapshot>& before);
    void afterAction();
    std::shared_ptr<Snapshot> snapshot();
    void forgetMarks();
    void undo(const Snapshot& before);
    ClickStart clickStarts(std::string_view window) const;
    void clickEnded(const ClickStart& start, std::string_view control);
    void undoLatestStep();
    void forgetUndoSteps();
    void showUndoItem();
    std::size_t position(std::string_view window) const;  // npos when not open

    FrontEnd& frontEnd_;
    CountedRandom random_;
    Rules rules_;
    GameState state_;
    int liveSnapshots_ = 0;
    std::unique_ptr<WindowModel> main_;
    std::vector<std::unique_ptr<WindowModel>> replacedMains_;
    bool mainOpen_ = false;
    bool ended_ = false;
    std::string ending_;
    std::vector<OpenWindow> windows_;
    std::uint64_t serial_ = 0;  // counts window openings
    int running_ = 0;           // handlers running, nested ones included
    std::shared_ptr<Snapshot> action_;
    Waiting pending_;
    std::deque<UndoStep> undoSteps_;  // the latest last
    bool played_ = false;
    bool declined_ = false;         // the running click met Cancel or "Нет"
    std::uint64_t gameStarts_ = 0;  // counts games started, loaded and resumed
};

}  // namespace delovar
