#include "tests/qt/session.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>

#include "game/rules.h"

namespace delovar::qt::testing {

BoxAnswerer::BoxAnswerer() {
    // The boxes run their own event loops, where this timer keeps firing.
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    timer_.start(5);
}

void BoxAnswerer::answerOpenBox() {
    QWidget* top = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
        seen.push_back({SeenBox::Message, box->windowTitle(), box->text(), {}, box->icon()});
        box->button(QMessageBox::Ok)->click();
    } else if (auto* box = qobject_cast<QInputDialog*>(top)) {
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        const bool okAndCancel = buttons &&
                                 buttons->standardButtons() == (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) &&
                                 buttons->button(QDialogButtonBox::Ok)->text() == QStringLiteral("OK") &&
                                 buttons->button(QDialogButtonBox::Cancel)->text() == QStringLiteral("Отмена");
        seen.push_back(
            {SeenBox::Input, box->windowTitle(), box->labelText(), box->textValue(), QMessageBox::NoIcon, okAndCancel});
        std::optional<QString> answer = box->textValue();  // none queued: the default
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        if (answer) {
            box->setTextValue(*answer);
            box->accept();
        } else {
            box->reject();
        }
    }
}

Session::Session(std::vector<std::optional<QString>> answers, Rules rules, ViewSettings* settings)
    : game(frontEnd, draws, rules.form ? std::move(rules) : makeRules()) {
    frontEnd.attach(game);
    frontEnd.onProgramEnded([this] { programEnded = true; });
    frontEnd.watchDraws(draws);
    if (settings)
        frontEnd.remember(*settings);
    else
        frontEnd.setAnimations(false);
    for (auto& answer : answers) boxes.queue(std::move(answer));
    game.startProgram();
}

QString Session::hintLine() const { return control<TextBox>(kMainWindow, "txthelp")->text(); }

void Session::click(std::string_view window, std::string_view name) const {
    QWidget* widget = this->window(window) ? this->window(window)->control(name) : nullptr;
    QVERIFY2(widget, std::string(name).c_str());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Session::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace delovar::qt::testing
