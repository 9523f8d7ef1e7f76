#pragma once
// A running game on the Qt windows, for the tests: the game, its front end
// and a stand-in player who answers the message and input boxes as they
// appear, through the real dialogs.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "forms/names.h"
#include "journal/journal.h"
#include "persist/data_folder.h"
#include "qt/control_widgets.h"
#include "qt/qt_front_end.h"

namespace delovar::qt {
class ViewSettings;
}

namespace delovar::qt::testing {

// A box the player has seen.
struct SeenBox {
    enum Kind { Message, Input, Question } kind;
    QString title;
    QString text;           // the message, or the input box's prompt
    QString defaultAnswer;  // input boxes
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okAndCancel = false;  // an input box offers "OK" and "Отмена"
    QStringList offered;       // the load box's list of saved games
    QStringList buttons;       // the texts of a question's buttons
};

// Watches for modal message, question and input boxes and answers them: OK
// for a message, the next queued answer for an input box (std::nullopt:
// Cancel) or a question ("Да" or "Нет" clicks its button; std::nullopt: Esc).
// A file dialog is answered with the next queued file.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();
    void queue(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }
    void queueFile(QString file) { files_.push_back(std::move(file)); }
    std::vector<SeenBox> seen;
    std::vector<QString> fileDialogFolders;  // where each file dialog opened
    // Runs before a box is answered; false leaves it open for the next turn
    // (the test's own event may act on it first).
    std::function<bool(QDialog* box)> beforeAnswer;

private:
    void answerOpenBox();
    void question(QMessageBox* box);
    void answer(QDialog* box, const QString& prompt, const std::function<QString()>& text,
                const std::function<void(const QString&)>& setText);
    QTimer timer_;
    std::deque<std::optional<QString>> answers_;
    std::deque<QString> files_;
    const QDialog* lastSeen_ = nullptr;
};

// The same draws on every run: the price list's clock seed is ignored.
class SteadyRandom : public SeededRandom {
public:
    void reseedFromClock() override {}
};

// A data folder in a temporary folder of the test; null when it cannot be opened.
std::unique_ptr<DataFolder> openFolder(const QTemporaryDir& dir);

// Nothing is remembered between sessions unless a test gives a settings
// file; without one, the casino's animations are off unless a test turns them on.
struct Session {
    // Starts the program; the answers go to the name and age questions.
    explicit Session(std::vector<std::optional<QString>> answers = {QStringLiteral("Иван"), QStringLiteral("30")},
                     Rules rules = {}, ViewSettings* settings = nullptr, const DataFolder* data = nullptr);
    // The same with the player's data folder, where a game may wait to resume.
    Session(const DataFolder& data,
            std::vector<std::optional<QString>> answers = {QStringLiteral("Иван"), QStringLiteral("30")});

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
    // Made before the game, whose rules fill it (unless a test brings rules of its own).
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    SteadyRandom random;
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
