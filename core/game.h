#pragma once
// One run of the program: the running game's state, its open windows and
// the rules that answer the player's clicks. Front ends feed clicks and
// mouse moves in; the rules change the state and the windows' models.
//
// Windows never block inside the game. A modal window that a rule must wait
// for (the season results, the casino) takes a continuation that runs once
// the window, and any modal window its closing handler opened, are closed.

#include <functional>
#include <memory>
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

inline constexpr std::string_view kMainWindow = "Delovar";

// The rules as a table: which window each name stands for, what runs when a
// window loads, and which handler answers a click on a control.
struct Rules {
    std::function<const FormSpec*(std::string_view window)> form;
    Handler gameStart;                                // the main window's load
    std::unordered_map<std::string, Handler> load;    // other windows' load, by window
    std::unordered_map<std::string, Handler> clicks;  // by "window.control"

    void onClick(std::string_view window, std::string_view control, Handler handler);
    void onLoad(std::string_view window, Handler handler);
};

enum class Modality { Modal, Modeless };

// Why a click or mouse move was not taken.
enum class Reach { Taken, UnknownWindow, UnknownControl, WindowNotOpen, NotOnTop, Hidden, ProgramEnded };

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
    // The player closed a window with its title bar's close box: the window is
    // unloaded as its own close button would, and whatever waited for it goes on.
    void closeByPlayer(std::string_view window);
    // Runs any action as a click runs its handler: a result that does not fit
    // undoes it, and a game over ends it. For tests and tools.
    void act(const Handler& action);
    bool started() const { return main_ != nullptr; }
    bool ended() const { return ended_; }
    // The window a click would reach, or why it would not.
    Reach reach(std::string_view window, std::string_view control) const;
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
    Random& random() { return random_; }

    void message(std::string_view title, std::string_view text);
    std::string ask(std::string_view title, std::string_view prompt, std::string_view defaultAnswer);

    // Opens a window (its load handler runs first). A window already open is
    // left as it is. `afterClose` runs once it has closed (see above).
    WindowModel& openWindow(std::string_view name, Modality modality, Handler afterClose = {});
    void closeWindow(std::string_view name);

    // Ends the running game: the game-over window opens and the handler that
    // called this is left at once.
    [[noreturn]] void gameOver();
    // A fresh game on a fresh main window; the player's name, first age and
    // the restart flag carry over.
    void restart();
    void endProgram();

private:
    struct OpenWindow;
    struct Snapshot;

    void openMainWindow();
    void closeMainWindow();
    void dispatch(const Handler& handler, const std::shared_ptr<Snapshot>& before);
    void runPending();
    std::shared_ptr<Snapshot> snapshot() const;
    void undo(const Snapshot& before, const std::string& what);
    std::size_t position(std::string_view window) const;  // npos when not open

    FrontEnd& frontEnd_;
    Random& random_;
    Rules rules_;
    GameState state_;
    std::unique_ptr<WindowModel> main_;
    bool mainOpen_ = false;
    bool ended_ = false;
    std::vector<OpenWindow> windows_;
    std::uint64_t serial_ = 0;  // counts window openings
    std::uint64_t actionSerial_ = 0;
    std::shared_ptr<Snapshot> action_;
    // What waits for a window to close, each with the action it belongs to.
    using Waiting = std::vector<std::pair<Handler, std::shared_ptr<Snapshot>>>;
    Waiting pending_;
};

}  // namespace delovar
