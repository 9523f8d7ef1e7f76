/*
 * Turns a script's text into Command records, one for each line that is neither blank nor, after
 * leading blanks, begins with #. readLine takes a line beginning with "> " whole as an
 * expectation, reads the argument of answer as one quoted text, and splits every other line into
 * words at spaces and tabs. takeQuoted and quote wrap the game's quoting helpers, turning a failed
 * read into a ScriptError.
 */
#include "replay/script.h"

#include "play/play.h"

namespace delovar::replay {
namespace {

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    for (;;) {
        s = trimLeft(s);
        if (s.empty()) return out;
        const auto end = s.find_first_of(" \t");
        out.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) return out;
        s.remove_prefix(end);
    }
}

Command readLine(int number, std::string_view line) {
    Command cmd;
    cmd.line = number;
    // The test runs before trimming, so only "> " at the very start of the line marks an
    // expectation, and its text keeps any inner or trailing spaces.
    if (line.size() >= 2 && line[0] == '>' && line[1] == ' ') {
        cmd.verb = ">";
        cmd.args.emplace_back(line.substr(2));
        return cmd;
    }
    line = trimRight(trimLeft(line));
    const auto end = line.find_first_of(" \t");
    cmd.verb = std::string(line.substr(0, end));
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : trimLeft(line.substr(end));
    if (cmd.verb == "answer" && !rest.empty()) {
        try {
            cmd.args.push_back(takeQuoted(rest));
            // takeQuoted has moved rest past the closing quote, so anything left but blanks is an
            // error.
            if (!trimLeft(rest).empty()) throw ScriptError("text after the answer's closing quote");
            cmd.quotedArg = true;
        } catch (const ScriptError& e) {
            // The unreadable line becomes a command with an empty verb and its reason as the only
            // argument, reported when the run reaches it.
            return {number, "", {e.what()}, false};
        }
        return cmd;
    }
    cmd.args = words(rest);
    return cmd;
}

}  // namespace

std::vector<Command> parseScript(std::string_view text) {
    std::vector<Command> commands;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A carriage return before the newline is dropped, so scripts with Windows line ends read
        // the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = trimLeft(line);
        if (!content.empty() && content[0] != '#') commands.push_back(readLine(number, line));
        // A last line without a newline is still read, and a trailing newline ends the loop
        // without adding an empty line.
        if (text.empty()) break;
    }
    return commands;
}

std::string takeQuoted(std::string_view& rest) {
    std::string why;
    auto text = takeQuotedText(rest, &why);
    if (!text) throw ScriptError(why);
    return std::move(*text);
}

std::string quote(std::string_view text) { return quotedText(text); }

}  // namespace delovar::replay
