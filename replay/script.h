#pragma once
// The text of a replay script and of its transcript: commands one a line,
// texts in double quotes with \" \\ \r \n as the only escapes.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "play/play.h"

namespace delovar::replay {

// A fault of the script rather than of the game: the run stops with exit 2.
// The game lets it through a handler that meets it, as the front end's.
class ScriptError : public FrontEndStopped {
public:
    using FrontEndStopped::FrontEndStopped;
};

struct Command {
    int line = 0;                   // 1-based line of the script
    std::string verb;               // "start", "click", ">", ...
    std::vector<std::string> args;  // words, or the unquoted texts of `answer`; `>` keeps its line whole
    bool quotedArg = false;         // `answer "..."` as against a bare `answer`
};

// Splits a script into commands, skipping blank lines and comments. A line
// that cannot be read becomes a command whose verb is "" and whose first
// argument says why; the run reports it when it gets there.
std::vector<Command> parseScript(std::string_view text);

// Reads one quoted text at the start of `rest` and removes it from `rest`.
std::string takeQuoted(std::string_view& rest);

// A text as the transcript writes it: in quotes, escaped.
std::string quote(std::string_view text);

}  // namespace delovar::replay
