#pragma once
// The game's windows on the desktop: every window the game opens becomes a
// FormWindow, message and input boxes are Qt's own, and after every click,
// mouse move or closing the windows show the game's models again.

#include <QPointer>
#include <QTimer>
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
    QtFrontEnd();
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // The game this front end shows; set once, before the game starts. The
    // desktop's logout then ends the game's session (Game::endSession).
    void attach(Game& game);
    // What to do when the game ends the program (the application's quit).
    void onProgramEnded(std::function<void()> quit) { quit_ = std::move(quit); }

    // An open window by its name; nullptr when the game has none open.
    FormWindow* window(std::string_view name) const;
    // Redraws every open window from its model.
    void refresh();

    void message(std::string_view title, std::string_view text) override;
    std::string input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) override;
    std::string inputFileName(std::string_view title, std::string_view prompt, std::string_view defaultAnswer,
                              const FileChoice& choice) override;
    // Shown in the main window's hint line for a few seconds, until the
    // hint line has something else to say.
    void notice(std::string_view text) override;
    void windowOpened(const WindowModel& window) override;
    void windowClosed(const WindowModel& window) override;
    void programEnded() override;

private:
    FormWindow::Actions actionsFor(const std::string& window);
    void place(FormWindow& window) const;
    void discard(FormWindow* window);

    void showNotice();

    Game* game_ = nullptr;
    QString notice_;
    std::string hintUnderNotice_;  // the hint line's own text when the notice came
    QTimer noticeTimer_;
    std::map<std::string, FormWindow*, std::less<>> windows_;
    std::vector<QPointer<FormWindow>> discarded_;  // closed, deleted by the event loop
    std::function<void()> quit_;
};

}  // namespace delovar::qt
