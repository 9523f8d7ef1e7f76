#include "replay/scripted_front_end.h"

#include "core/game.h"
#include "replay/script.h"
#include "ui/forms/names.h"

namespace delovar::replay {

double ScriptedRandom::uniform() {
    if (queued_.empty()) return generator_.uniform();
    const double u = queued_.front();
    queued_.pop_front();
    return u;
}

void ScriptedFrontEnd::message(std::string_view title, std::string_view text) {
    sink_("message " + quote(title) + " " + quote(text));
}

std::string ScriptedFrontEnd::input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) {
    if (answers_.empty()) throw ScriptError("no answer queued for the input box " + quote(title));
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    sink_("input " + quote(title) + " " + quote(prompt) + " " + quote(defaultAnswer) + " -> " + quote(answer));
    return answer;
}

void ScriptedFrontEnd::windowOpened(const WindowModel& window) { sink_("open " + window.name()); }

void ScriptedFrontEnd::windowClosed(const WindowModel& window) {
    // The main window is hidden and forgotten, not unloaded as a window of its own.
    if (window.name() != kMainWindow) sink_("close " + window.name());
}

void ScriptedFrontEnd::programEnded() { sink_("exit"); }

}  // namespace delovar::replay
