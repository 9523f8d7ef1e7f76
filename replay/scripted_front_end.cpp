/*
 * Plays the player's part for the game without windows. ScriptedRandom hands out queued draws
 * before those of its seeded generator. ScriptedFrontEnd answers input and question boxes from a
 * queue of answers, and describes each message, box, window opening or closing and program end as
 * one transcript line through its sink. A box met with no answer queued throws ScriptError.
 */
#include "replay/scripted_front_end.h"

#include "play/play.h"
#include "replay/script.h"

namespace delovar::replay {

double ScriptedRandom::uniform() {
    // With the queue empty the draw comes from the generator, seeded with 1 unless a seed command
    // has reseeded it.
    if (queued_.empty()) return generator_.uniform();
    const double u = queued_.front();
    queued_.pop_front();
    return u;
}

void ScriptedFrontEnd::message(std::string_view title, std::string_view text) {
    sink_("message " + quote(title) + " " + quote(text));
}

std::optional<std::string> ScriptedFrontEnd::nextAnswer(std::string_view box, std::string_view title) {
    if (answers_.empty()) throw ScriptError("no answer queued for the " + std::string(box) + " box " + quote(title));
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFrontEnd::input(std::string_view title, std::string_view prompt,
                                                   std::string_view defaultAnswer) {
    // The answer is taken before the line is written, so a missing answer stops the run with no
    // input line printed.
    std::optional<std::string> answer = nextAnswer("input", title);
    sink_("input " + quote(title) + " " + quote(prompt) + " " + quote(defaultAnswer) + " -> " +
          quote(answer.value_or(std::string())));
    return answer;
}

// "Да" or "Нет"; Cancel is "Нет".
bool ScriptedFrontEnd::question(std::string_view title, std::string_view text) {
    // A queued Cancel reads as "Нет".
    const std::string answer = nextAnswer("question", title).value_or("Нет");
    if (answer != "Да" && answer != "Нет")
        throw ScriptError("a question box takes \"Да\" or \"Нет\", not " + quote(answer));
    sink_("question " + quote(title) + " " + quote(text) + " -> " + quote(answer));
    return answer == "Да";
}

void ScriptedFrontEnd::windowOpened(const WindowModel& window) { sink_("open " + window.name()); }

void ScriptedFrontEnd::windowClosed(const WindowModel& window) {
    // The main window is hidden and forgotten, not unloaded as a window of its own.
    if (window.name() != kMainWindow) sink_("close " + window.name());
}

void ScriptedFrontEnd::programEnded() { sink_("exit"); }

}  // namespace delovar::replay
