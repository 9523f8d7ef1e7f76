#pragma once
// What `print` and `dump` read: values of GameState, properties of the
// controls of open windows, and the variables some windows keep.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delovar {
class Game;
class Journal;
class WindowModel;
}  // namespace delovar

namespace delovar::replay {

// Variables of a window such as the casino's chips: given the open window
// and the variable's name after "window.", the printed value or nullopt.
struct WindowVariables {
    std::string window;
    std::function<std::optional<std::string>(const WindowModel&, std::string_view name)> read;
};
const std::vector<WindowVariables>& windowVariables();

// The line `NAME = VALUE` for `print NAME`; throws ScriptError for a name
// that is unknown or belongs to a window that is not open. The records and
// the history are read from `journal`.
std::string printLine(const Game& game, const Journal& journal, std::string_view name);

// Every value of GameState, one `NAME = VALUE` line each, in dump order.
std::vector<std::string> dumpLines(const Game& game);

}  // namespace delovar::replay
