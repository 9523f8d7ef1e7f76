#pragma once
// The rules as the engine meets them, filled by makeRules() (play/).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/form.h"
#include "core/game_state.h"

namespace delovar {

class Game;
using Handler = std::function<void(Game&)>;

// The rules as a table: which window each name stands for, what runs when a
// window loads, and which handler answers a click on a control. The engine
// knows the game's windows only through it.
struct Rules {
    std::function<const Form*(std::string_view window)> form;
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
    Handler gameStart;  // the main window's load
    // A kept game opened again at the program's start (Game::resumeGame), its
    // state put back and its main window not yet shown: what resuming changes.
    Handler gameResumed;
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

    // The key of `clicks`: "window.control".
    static std::string clickKey(std::string_view window, std::string_view control);
    void onClick(std::string_view window, std::string_view control, Handler handler);
    // Puts `wrapper` around the handler installed for a click, which must
    // exist; the wrapper is given the handler it replaces.
    void aroundClick(std::string_view window, std::string_view control,
                     std::function<void(Game&, const Handler& inner)> wrapper);
    void onLoad(std::string_view window, Handler handler);
    void onCloseBox(std::string_view window, Handler handler);
};

}  // namespace delovar
