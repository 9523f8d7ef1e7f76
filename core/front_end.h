#pragma once
// What the game asks of a front end: the boxes that wait for the player, and
// news of windows coming and going and of values drawn by chance. The Qt
// windows and the scripted player both implement it; unit tests use a fake.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace delovar {

class WindowModel;

// What a question for a saved game's name offers beyond its text box.
struct FileChoice {
    std::string folder;                // where the desktop's file dialog opens
    std::vector<std::string> offered;  // answers to pick from, the likeliest first
    bool saving = false;
};

// A front end that cannot go on with the player's answer (a script with no
// answer queued) throws this. It is no fault of the rules: the engine lets it
// through instead of undoing the action.
class FrontEndStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // A modal message box with the information icon and OK.
    virtual void message(std::string_view title, std::string_view text) = 0;
    // A modal input box with OK and Cancel; Cancel gives nullopt, while OK
    // with an empty text gives an empty answer.
    virtual std::optional<std::string> input(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer) = 0;
    // An input box for a saved game's name; a front end that offers no more
    // than the text asks as input() does.
    virtual std::optional<std::string> inputFileName(std::string_view title, std::string_view prompt,
                                                     std::string_view defaultAnswer, const FileChoice&) {
        return input(title, prompt, defaultAnswer);
    }
    // A modal question box with "Да" and "Нет" (Esc is "Нет"): true for "Да".
    virtual bool question(std::string_view title, std::string_view text) = 0;
    // A short notice that needs no answer (a save is done); shown for a few
    // seconds where it does not get in the way, or not at all.
    virtual void notice(std::string_view) {}
    // The rules have drawn a control's value by chance (the wheel's number, a
    // reel's face) and written it into the window's model. A front end may
    // show it in motion before the next box, or after the click when no box
    // follows; the value is already there to draw either way.
    virtual void drawn(const WindowModel& /*window*/, std::string_view /*control*/) {}
    // A window has been shown (the main window once its game start is done).
    virtual void windowOpened(const WindowModel& window) = 0;
    // A window has been closed and unloaded (the main window: hidden and forgotten).
    virtual void windowClosed(const WindowModel& window) = 0;
    // The program ends now.
    virtual void programEnded() = 0;
};

}  // namespace delovar
