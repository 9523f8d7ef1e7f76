#pragma once
// What the game asks of a front end: the boxes that wait for the player and
// news of windows coming and going. The Qt windows and the scripted player
// both implement it; unit tests use a fake.

#include <string>
#include <string_view>

namespace delovar {

class WindowModel;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // A modal message box with the information icon and OK.
    virtual void message(std::string_view title, std::string_view text) = 0;
    // A modal input box with OK and Cancel; Cancel gives an empty answer.
    virtual std::string input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) = 0;
    // A window has been shown (the main window once its game start is done).
    virtual void windowOpened(const WindowModel& window) = 0;
    // A window has been closed and unloaded (the main window: hidden and forgotten).
    virtual void windowClosed(const WindowModel& window) = 0;
    // The program ends now.
    virtual void programEnded() = 0;
};

}  // namespace delovar
