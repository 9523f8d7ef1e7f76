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
#include "core/window_model.h"

namespace delovar {

class Game;
using Handler = std::function<void(Game&)>;

// The rules as a table: which window each name stands for, what runs when a
// window loads, and which handler answers a click on a control. The engine
// knows the game's windows only through it.
struct Rules {
    std::function<const FormSpec*(std::string_view window)> form;
    std::string mainWindow;      // opens at the program's start and at every restart
    std::string hintLine;        // the main window's box that shows the hint of the control under the mouse
    std::string gameOverWindow;  // opens, modal, when a game ends
    // A new game's state, from the game that ended: what a restart keeps.
    std::function<GameState(const GameState& ended)> nextGame;
    // Tells the player that an action was undone: `what` would not have fit.
    std::function<void(Game&, const std::string& what)> refused;
    // Tells the player that an action was undone since the game's own code
    // failed in it.
    std::function<void(Game&)> failed;
    // The main window's menu item that steps back over the player's latest
    // action of the season; the engine answers it and greys it when there is
    // nothing to undo. Empty: no undo.
    std::string undoItem;
    // Main window controls whose click forgets every step there is to undo,
    // unless the player declined its box (Cancel, "Нет") and so changed nothing.
    std::vector<std::string> undoBarriers;
    Handler gameStart;                                // the main window's load
    std::unordered_map<std::string, Handler> load;    // other windows' load, by window
    std::unordered_map<std::string, Handler> clicks;  // by "window.control"
    // What a window's close box does instead of unloading the window, by window.
    std::unordered_map<std::string, Handler> closeBoxes;

    // What the player's data hears of; empty when the program keeps no data.
    // At program start, before the main window opens: may resume a kept game
    // (Game::resumeGame) or tell the player something.
    Handler programStart;
    Handler atRest;     // an action is over: no modal window open, no rule waiting
    Handler gameEnded;  // the game is over (Game::ending says how); the game-over window opens next
    // A message box the player has seen and closed.
    std::function<void(Game&, std::string_view title, std::string_view text)> messageShown;
    // What a rule did that no box tells, for the game's journal (Game::note).
    std::function<void(Game&, std::string_view what)> noted;

    void onClick(std::string_view window, std::string_view control, Handler handler);
    // Puts `wrapper` around the handler installed for a click, which must
    // exist; the wrapper is given the handler it replaces.
    void aroundClick(std::string_view window, std::string_view control,
                     std::function<void(Game&, const Handler& inner)> wrapper);
    void onLoad(std::string_view window, Handler handler);
    void onCloseBox(std::string_view window, Handler handler);
};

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
    const FormSpec* formOf(std::string_view window) const { return rules_.form(window); }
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
    // program start only, that game opened again as it was (`novaya` set).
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
    struct OpenWindow;
    struct Snapshot;
    struct ClickStart;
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
    // What waits for a window to close, each with the action it belongs to.
    using Waiting = std::vector<std::pair<Handler, std::shared_ptr<Snapshot>>>;
    Waiting pending_;
    std::deque<UndoStep> undoSteps_;  // the latest last
    bool played_ = false;
    bool declined_ = false;         // the running click met Cancel or "Нет"
    std::uint64_t gameStarts_ = 0;  // counts games started, loaded and resumed
};

}  // namespace delovar
