/*
 * Runs a parsed script against the game. play sets the `>` lines aside as expectations and feeds
 * every other command in order to a ScriptRun, then, under check, compares what was printed with
 * the expectations. ScriptRun owns the scripted front end and random source, whose queues outlive
 * each Game it builds, and a Journal shared with the rules. Every printed line goes through emit,
 * which writes it to the transcript stream and records it with the number of the script line that
 * caused it. A ScriptError ends the run with status 2 and any other exception with 3, each
 * reported as a last transcript line.
 */
#include "replay/player.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/play.h"
#include "replay/script.h"
#include "replay/scripted_front_end.h"
#include "replay/values.h"

namespace delovar::replay {
namespace {

struct TranscriptLine {
    std::string text;
    int scriptLine;  // the command that printed it
};

double parseDraw(const std::string& word) {
    char* end = nullptr;
    const double u = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so end must reach the terminator: "0.5x"
    // fails here, and an empty word is caught explicitly because its end is already the
    // terminator.
    if (word.empty() || *end != '\0') throw ScriptError("draw value " + word + " is not a number");
    // Written as a negated range so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(u >= 0.0 && u < 1.0)) throw ScriptError("draw value " + word + " is outside [0, 1)");
    return u;
}

std::uint32_t parseSeed(const std::string& word) {
    std::uint32_t n = 0;
    const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), n);
    // from_chars accepts no sign or leading space and reports values that do not fit, so "-1", "
    // 7" and 4294967296 all fail here.
    if (err != std::errc() || end != word.data() + word.size())
        throw ScriptError("seed " + word + " is not a whole number from 0 to 4294967295");
    return n;
}

void checkReach(Reach r, std::string_view window, std::string_view name, bool hovering) {
    switch (r) {
        case Reach::Taken:
            return;
        case Reach::UnknownWindow:
            throw ScriptError("unknown window " + std::string(window));
        case Reach::UnknownControl:
            throw ScriptError("unknown control " + std::string(name));
        case Reach::WindowNotOpen:
            throw ScriptError("window " + std::string(window) + " is not open");
        case Reach::ProgramEnded:
            throw ScriptError("the program has ended");
        // Hovering over a window that is not on top, or over a hidden control, is no error; only a
        // click must reach its control.
        case Reach::NotOnTop:
            if (!hovering) throw ScriptError("window " + std::string(window) + " is not on top");
            return;
        case Reach::Hidden:
            if (!hovering) throw ScriptError("control " + std::string(name) + " is hidden");
            return;
        case Reach::NoCloseBox:
            throw ScriptError("window " + std::string(window) + " has no close box");
    }
}

class ScriptRun {
public:
    ScriptRun(std::ostream& out, const DataFolder* data)
        : out_(out), data_(data), frontEnd_([this](std::string line) { emit(std::move(line)); }) {
        newRun();
    }

    void run(const Command& c) {
        // Set first so that every line emitted while this command runs, including its error line,
        // carries this command's number.
        line_ = c.line;
        // A line parseScript could not read has an empty verb and its reason as the first
        // argument; the error surfaces only when the run reaches that line.
        if (c.verb.empty()) throw ScriptError(c.args.at(0));
        // With a data folder the program may be started again after it ended,
        // with what was queued for it.
        const bool beforeNextRun =
            data_ && (c.verb == "start" || c.verb == "answer" || c.verb == "draw" || c.verb == "seed");
        // Without a data folder nothing runs after the program ends; with one, start and the
        // commands that queue answers, draws or a seed still pass.
        if (game_->ended() && !beforeNextRun) throw ScriptError("the program has ended");
        if (c.verb == "start") {
            arguments(c, 0);
            // After an end, start builds a new Game; answers and draws queued in the front end and
            // random source carry over to it.
            if (game_->ended()) newRun();
            if (game_->started()) throw ScriptError("the program has already started");
            game_->startProgram();
        } else if (c.verb == "answer") {
            if (!c.quotedArg && !c.args.empty()) throw ScriptError("an answer must stand in double quotes");
            // `answer` alone is Cancel.
            frontEnd_.queueAnswer(c.args.empty() ? std::nullopt : std::optional<std::string>(c.args[0]));
        } else if (c.verb == "draw") {
            if (c.args.empty()) throw ScriptError("draw needs at least one value");
            for (const std::string& word : c.args) random_.queue(parseDraw(word));
        } else if (c.verb == "seed") {
            arguments(c, 1);
            random_.seed(parseSeed(c.args[0]));
        } else if (c.verb == "close") {
            arguments(c, 1);
            if (!game_->started()) throw ScriptError("the program has not started");
            checkReach(game_->closeByPlayer(c.args[0]), c.args[0], c.args[0], false);
        } else if (c.verb == "click" || c.verb == "hover") {
            arguments(c, 1);
            if (!game_->started()) throw ScriptError("the program has not started");
            const std::string& name = c.args[0];
            const auto dot = name.find('.');
            // A name with no dot is a control of kMainWindow; "a.b.c" splits at the first dot into
            // window "a" and control "b.c".
            const std::string_view window =
                dot == std::string::npos ? kMainWindow : std::string_view(name).substr(0, dot);
            const std::string_view control =
                dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
            const bool hovering = c.verb == "hover";
            // Errors name the control by the whole dotted name as the script wrote it.
            checkReach(hovering ? game_->hover(window, control) : game_->click(window, control), window, name,
                       hovering);
        } else if (c.verb == "print") {
            arguments(c, 1);
            // printLine looks the name up among the journal's values before the game's.
            emit(printLine(*game_, *journal_, c.args[0]));
        } else if (c.verb == "dump") {
            arguments(c, 0);
            for (std::string& line : dumpLines(*game_)) emit(std::move(line));
        } else {
            throw ScriptError("unknown command " + c.verb);
        }
    }

    void emit(std::string line) {
        out_ << line << '\n';
        transcript_.push_back({std::move(line), line_});
    }

    const std::vector<TranscriptLine>& transcript() const { return transcript_; }

private:
    // A run of the program; the queued answers and draws carry over.
    void newRun() {
        game_.reset();
        auto journal = std::make_shared<Journal>();
        // The rules get the journal as shared owners; the run keeps a read-only handle to it for
        // print.
        game_ = std::make_unique<Game>(frontEnd_, random_, makeRules(data_, journal));
        journal_ = std::move(journal);
    }

    static void arguments(const Command& c, std::size_t count) {
        if (c.args.size() != count)
            throw ScriptError(c.verb + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
    }

    std::ostream& out_;
    const DataFolder* data_;
    int line_ = 0;
    std::vector<TranscriptLine> transcript_;
    ScriptedRandom random_;
    ScriptedFrontEnd frontEnd_;
    std::shared_ptr<const Journal> journal_;  // the rules write it; the script reads it
    std::unique_ptr<Game> game_;
};

// The first place where the transcript and the `>` lines part ways.
bool compare(const std::vector<TranscriptLine>& got, const std::vector<const Command*>& expected,
             std::ostream& diagnostics) {
    // Runs to the longer of the two lists so that an extra line on either side is reported; only
    // the first difference is reported.
    for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        if (i >= expected.size()) {
            diagnostics << "line " << got[i].scriptLine << ": no expectation left for: " << got[i].text << '\n';
            return false;
        }
        const Command& want = *expected[i];
        if (i >= got.size()) {
            // The expected text is the whole rest of the `>` line, kept as its only argument.
            diagnostics << "line " << want.line << ": expected: " << want.args[0] << "\n  but the transcript ended\n";
            return false;
        }
        if (got[i].text != want.args[0]) {
            diagnostics << "line " << want.line << ": expected: " << want.args[0] << "\n  got:      " << got[i].text
                        << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int play(std::string_view script, bool check, std::ostream& transcript, std::ostream& diagnostics,
         const DataFolder* data) {
    const std::vector<Command> commands = parseScript(script);
    std::vector<const Command*> expected;
    for (const Command& c : commands)
        if (c.verb == ">") expected.push_back(&c);

    ScriptRun player(transcript, data);
    try {
        for (const Command& c : commands)
            if (c.verb != ">") player.run(c);
    } catch (const ScriptError& e) {
        // The error line is emitted into the transcript, and the run returns before any
        // comparison, so check plays no part once an error is thrown.
        player.emit(std::string("error: ") + e.what());
        return 2;
    } catch (const std::exception& e) {
        player.emit(std::string("error: internal fault: ") + e.what());
        return 3;
    }
    // Without check the transcript is only written, and every run that reaches the end returns 0.
    if (check && !compare(player.transcript(), expected, diagnostics)) return 1;
    return 0;
}

}  // namespace delovar::replay
