#pragma once
// The game's windows on the desktop: every window the game opens becomes a
// FormWindow, message and input boxes are Qt's own, and after every click,
// mouse move or closing the windows show the game's models again.

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/front_end.h"
#include "ui/qt/form_window.h"

namespace delovar {
class Game;
}

namespace delovar::qt {

class QtFrontEnd : public FrontEnd {
public:
    QtFrontEnd() = default;
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // The game this front end shows; set once, before the game starts.
    void attach(Game& game) { game_ = &game; }
    // What to do when the game ends the program (the application's quit).
    void onProgramEnded(std::function<void()> quit) { quit_ = std::move(quit); }

    // An open window by its name; nullptr when the game has none open.
    FormWindow* window(std::string_view name) const;
    // Redraws every open window from its model.
    void refresh();

    void message(std::string_view title, std::string_view text) override;
    std::string input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) override;
    void windowOpened(const WindowModel& window) override;
    void windowClosed(const WindowModel& window) override;
    void programEnded() override;

private:
    FormWindow::Actions actionsFor(const std::string& window);
    void place(FormWindow& window) const;
    void discard(FormWindow* window);

    Game* game_ = nullptr;
    std::map<std::string, FormWindow*, std::less<>> windows_;
    std::vector<QPointer<FormWindow>> discarded_;  // closed, deleted by the event loop
    std::function<void()> quit_;
};

}  // namespace delovar::qt
