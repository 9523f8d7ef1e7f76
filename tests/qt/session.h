#pragma once
// A running game on the Qt windows, for the tests: the game, its front end
// and a stand-in player who answers the message and input boxes as they
// appear, through the real dialogs.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "ui/qt/casino_motion.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/qt_front_end.h"

namespace delovar::qt {
class ViewSettings;
}

namespace delovar::qt::testing {

// A box the player has seen.
struct SeenBox {
    enum Kind { Message, Input } kind;
    QString title;
    QString text;           // the message, or the input box's prompt
    QString defaultAnswer;  // input boxes
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okAndCancel = false;  // an input box offers "OK" and "Отмена"
};

// Watches for modal message and input boxes and answers them: OK for a
// message, the next queued answer for an input box (std::nullopt: Cancel).
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();
    void queue(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }
    std::vector<SeenBox> seen;

private:
    void answerOpenBox();
    QTimer timer_;
    std::deque<std::optional<QString>> answers_;
};

// The same draws on every run: the price list's clock seed is ignored.
class SteadyRandom : public SeededRandom {
public:
    void reseedFromClock() override {}
};

// Nothing is remembered between sessions unless a test gives a settings
// file; without one, the casino's animations are off unless a test turns them on.
struct Session {
    // Starts the program; the answers go to the name and age questions.
    explicit Session(std::vector<std::optional<QString>> answers = {QStringLiteral("Иван"), QStringLiteral("30")},
                     Rules rules = {}, ViewSettings* settings = nullptr);

    FormWindow* window(std::string_view name) const { return frontEnd.window(name); }
    FormWindow* main() const { return window(kMainWindow); }
    // A control of an open window; fails the test when it is missing.
    template <class Widget>
    Widget* control(std::string_view window, std::string_view name) const;
    QString hintLine() const;

    void click(std::string_view window, std::string_view control) const;
    // Lets Qt finish what the last action left: deleting closed windows.
    static void settle();

    BoxAnswerer boxes;
    SteadyRandom random;
    WatchedRandom draws{random};
    QtFrontEnd frontEnd;
    Game game;
    bool programEnded = false;
};

template <class Widget>
Widget* Session::control(std::string_view window, std::string_view name) const {
    FormWindow* form = this->window(window);
    return form ? qobject_cast<Widget*>(form->control(name)) : nullptr;
}

}  // namespace delovar::qt::testing
