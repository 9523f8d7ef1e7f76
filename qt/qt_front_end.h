#pragma once
// The game's windows on the desktop: every window the game opens becomes a
// FormWindow, message and input boxes are Qt's own, and after every click,
// mouse move or closing the windows show the game's models again.

#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/play.h"
#include "qt/casino_motion.h"
#include "qt/form_window.h"

namespace delovar {
class Game;
class Journal;
}  // namespace delovar

namespace delovar::qt {

class ViewSettings;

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
    // Where the zoom, the casino's animations and the windows' places are
    // kept between runs; without it nothing is remembered. Set before the game starts.
    void remember(ViewSettings& settings);
    // The journal the journal's windows show; set before the game starts.
    void showJournal(std::shared_ptr<const Journal> journal) { journal_ = std::move(journal); }

    // The "Вид" menu's matters: every window's zoom, and the casino's motion.
    void zoomTo(double factor);
    // Whether every open window, drawn at `step`, fits the screen it stands on.
    bool zoomFits(double step) const;
    bool animations() const { return motion_.enabled(); }
    void setAnimations(bool on);

    // An open window by its name; nullptr when the game has none open.
    FormWindow* window(std::string_view name) const;
    // Redraws every open window from its model.
    void refresh();

    void message(std::string_view title, std::string_view text) override;
    std::optional<std::string> input(std::string_view title, std::string_view prompt,
                                     std::string_view defaultAnswer) override;
    std::optional<std::string> inputFileName(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer, const FileChoice& choice) override;
    bool question(std::string_view title, std::string_view text) override;
    // Shown in the main window's hint line for a few seconds, until the
    // hint line has something else to say.
    void notice(std::string_view text) override;
    // The casino's wheel and reels move to what was drawn before the next box.
    void drawn(const WindowModel& window, std::string_view control) override;
    void windowOpened(const WindowModel& window) override;
    void windowClosed(const WindowModel& window) override;
    void programEnded() override;

private:
    FormWindow::Actions actionsFor(const std::string& window);
    bool viewCommand(const std::string& item);
    void showViewState(FormWindow& window) const;
    void applyZoom(double factor);
    void lowerZoomToFit();
    void playCasinoMotion();
    void place(FormWindow& window) const;
    const QWidget* boxOwner() const;
    static void placeBeside(FormWindow& records, const FormWindow& gameOver);
    void discard(FormWindow* window);
    void fillJournalWindow(FormWindow& window);
    void showJournalIn(FormWindow& window) const;

    void showNotice();

    Game* game_ = nullptr;
    QString notice_;
    std::string hintUnderNotice_;  // the hint line's own text when the notice came
    QTimer noticeTimer_;
    std::map<std::string, FormWindow*, std::less<>> windows_;
    std::vector<QPointer<FormWindow>> discarded_;  // closed, deleted by the event loop
    std::function<void()> quit_;
    ViewSettings* settings_ = nullptr;
    CasinoMotion motion_;
    std::shared_ptr<const Journal> journal_;
};

}  // namespace delovar::qt
