/*
 * Implements the test session and its box answerer. BoxAnswerer polls every 5 ms for the active
 * modal widget and answers it from its queues, recording each box in seen; since modal boxes run
 * nested event loops, the timer keeps firing while the game is blocked inside one. Session builds
 * the game on the front end, a random source that ignores clock reseeding and either the given or
 * freshly made rules, attaches the front end, queues the start-up answers and then starts the
 * program, so the name and age boxes are answered during construction.
 */
#include "tests/qt/session.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <variant>

#include "forms/names.h"
#include "play/rules.h"
#include "qt/file_name_box.h"

namespace delovar::qt::testing {

BoxAnswerer::BoxAnswerer() {
    // The boxes run their own event loops, where this timer keeps firing.
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    timer_.start(5);
}

void BoxAnswerer::answerOpenBox() {
    QWidget* top = QApplication::activeModalWidget();
    // A message box with a Yes button is treated as a question; any other message box is a plain
    // message and gets OK.
    if (auto* box = qobject_cast<QMessageBox*>(top); box && box->button(QMessageBox::Yes)) {
        question(box);
    } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
        // When beforeAnswer declines, the message is not recorded yet, so it is recorded once, on
        // the tick that finally answers it.
        if (beforeAnswer && !beforeAnswer(box)) return;
        SeenBox message;
        message.kind = SeenBox::Message;
        message.title = box->windowTitle();
        message.text = box->text();
        message.icon = box->icon();
        seen.push_back(std::move(message));
        box->button(QMessageBox::Ok)->click();
    } else if (auto* box = qobject_cast<QInputDialog*>(top)) {
        answer(
            box, box->labelText(), [box] { return box->textValue(); },
            [box](const QString& text) { box->setTextValue(text); });
    } else if (auto* box = qobject_cast<FileNameBox*>(top)) {
        answer(
            box, box->prompt(), [box] { return box->answer(); }, [box](const QString& text) { box->setAnswer(text); });
    } else if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
        // The folder is recorded before answering, whether or not a file is queued.
        fileDialogFolders.push_back(dialog->directory().absolutePath());
        // With no file queued the dialog is rejected, as Cancel would.
        if (files_.empty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(files_.front());
        files_.pop_front();
        // The static_cast calls the QDialog accept of the selected file.
        static_cast<QDialog*>(dialog)->accept();
    }
}

void BoxAnswerer::question(QMessageBox* box) {
    SeenBox question;
    question.kind = SeenBox::Question;
    question.title = box->windowTitle();
    question.text = box->text();
    question.icon = box->icon();
    // The texts of every button in the box's button box are kept for the test to check.
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons()) question.buttons << button->text();
    seen.push_back(std::move(question));
    std::optional<QString> answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    // No queued answer, or a queued std::nullopt, dismisses the question with Esc.
    if (!answer) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // When no button's text matches, nothing is clicked; the box stays open and is recorded again
    // on a later tick.
    for (QAbstractButton* button : box->buttons())
        if (button->text() == *answer) return button->click();
}

void BoxAnswerer::answer(QDialog* box, const QString& prompt, const std::function<QString()>& text,
                         const std::function<void(const QString&)>& setText) {
    SeenBox seenBox;
    seenBox.kind = SeenBox::Input;
    seenBox.title = box->windowTitle();
    seenBox.text = prompt;
    // The default answer is the box's text as it stands when first seen.
    seenBox.defaultAnswer = text();
    const auto* buttons = box->findChild<QDialogButtonBox*>();
    // True only for exactly Ok and Cancel, with the texts OK and Отмена.
    seenBox.okAndCancel = buttons && buttons->standardButtons() == (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) &&
                          buttons->button(QDialogButtonBox::Ok)->text() == QStringLiteral("OK") &&
                          buttons->button(QDialogButtonBox::Cancel)->text() == QStringLiteral("Отмена");
    if (auto* fileBox = qobject_cast<FileNameBox*>(box)) seenBox.offered = fileBox->offered();
    // lastSeen_ keeps a box from being recorded again on each tick while beforeAnswer holds it
    // open.
    if (std::exchange(lastSeen_, box) != box) seen.push_back(std::move(seenBox));
    if (beforeAnswer && !beforeAnswer(box)) return;
    // With nothing queued the box is accepted with its current text; a queued std::nullopt rejects
    // it instead.
    std::optional<QString> answer = text();  // none queued: the text as it stands
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (answer) {
        setText(*answer);
        box->accept();
    } else {
        box->reject();
    }
}

Session::Session(const DataFolder& data, std::vector<std::optional<QString>> answers)
    : Session(std::move(answers), Rules{}, nullptr, &data) {}

Session::Session(std::vector<std::optional<QString>> answers, Rules rules, ViewSettings* settings,
                 const DataFolder* data)
    : game(frontEnd, random, rules.form ? std::move(rules) : makeRules(data, journal)) {
    frontEnd.showJournal(journal);
    frontEnd.attach(game);
    frontEnd.onProgramEnded([this] { programEnded = true; });
    // Given settings are remembered; without them the animations are switched off.
    if (settings)
        frontEnd.remember(*settings);
    else
        frontEnd.setAnimations(false);
    // The answers must be queued before startProgram, because the start-up boxes open inside it.
    for (auto& answer : answers) boxes.queue(std::move(answer));
    game.startProgram();
}

QString Session::hintLine() const { return control<TextBox>(kMainWindow, "txthelp")->text(); }

void Session::click(std::string_view window, std::string_view name) const {
    // A missing window or control gives a null widget, and QVERIFY2 then fails the test, naming
    // the control, and returns from click.
    QWidget* widget = this->window(window) ? this->window(window)->control(name) : nullptr;
    QVERIFY2(widget, std::string(name).c_str());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Session::settle() {
    // Windows closed with deleteLater are deleted explicitly here, as processEvents alone does not
    // run deferred deletes posted at this loop level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::unique_ptr<DataFolder> openFolder(const QTemporaryDir& dir) {
    auto opened = DataFolder::open(dir.path().toStdString());
    // Anything open returns other than a data folder makes the result nullptr.
    if (!std::holds_alternative<std::unique_ptr<DataFolder>>(opened)) return nullptr;
    return std::move(std::get<std::unique_ptr<DataFolder>>(opened));
}

}  // namespace delovar::qt::testing
