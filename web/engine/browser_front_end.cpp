/*
 * Hands the game's boxes, drawn controls and window news to the page's host calls. Each call the
 * page must answer first is counted in waiting_ for as long as it lasts.
 */
#include "web/engine/browser_front_end.h"

#include "web/engine/host.h"

namespace delovar::web {
namespace {

// Counts a wait for the page while it lasts.
template <typename Call>
auto waitFor(int& waiting, Call call) {
    // The counter is incremented when count is built, and Count's destructor takes it back on
    // every exit, including an exception thrown by call.
    struct Count {
        int& n;
        ~Count() { --n; }
    } count{++waiting};
    // return call() also works for lambdas returning void.
    return call();
}

}  // namespace

void BrowserFrontEnd::message(std::string_view title, std::string_view text) {
    waitFor(waiting_, [&] { host::message(title, text); });
}

std::optional<std::string> BrowserFrontEnd::input(std::string_view title, std::string_view prompt,
                                                  std::string_view defaultAnswer) {
    return waitFor(waiting_, [&] { return host::input(title, prompt, defaultAnswer); });
}

std::optional<std::string> BrowserFrontEnd::inputFileName(std::string_view title, std::string_view prompt,
                                                          std::string_view defaultAnswer, const FileChoice& choice) {
    return waitFor(waiting_,
                   [&] { return host::inputFileName(title, prompt, defaultAnswer, choice.saving, choice.offered); });
}

bool BrowserFrontEnd::question(std::string_view title, std::string_view text) {
    return waitFor(waiting_, [&] { return host::question(title, text); });
}

// Notices and the news of windows and the program's end are not counted, since nothing waits on
// them.
void BrowserFrontEnd::notice(std::string_view text) { host::notice(text); }

void BrowserFrontEnd::drawn(const WindowModel& window, std::string_view control) {
    waitFor(waiting_, [&] { host::drawn(window.name(), control); });
}

void BrowserFrontEnd::windowOpened(const WindowModel& window) { host::windowOpened(window.name()); }

void BrowserFrontEnd::windowClosed(const WindowModel& window) { host::windowClosed(window.name()); }

void BrowserFrontEnd::programEnded() { host::programEnded(); }

}  // namespace delovar::web
