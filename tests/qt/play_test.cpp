/*
 * Drives the game through its Qt windows with a Session, which starts the program, answers the
 * name and age boxes from queued answers and records every box it handled in boxes.seen. Each slot
 * builds its own Session, clicks controls by window and control name, then checks the widgets
 * against the game's window models and state. cleanup calls Session::settle after every test, so
 * windows closed during a test are deleted before the next Session starts. initTestCase applies
 * the looks to the application once, before any window is made.
 */
#include <algorithm>
// Playing through the Qt windows: the questions at the start, the hint
// line, check boxes that show the game, the secondary windows, game over
// and the restarts.

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "forms/forms.h"
#include "forms/names.h"
#include "play/rules.h"
#include "qt/control_widgets.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    // The static_cast holds because QTEST_MAIN in this file makes a QApplication, so the core
    // instance is a widget application.
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    void startAsksNameThenAge() {
        Session s;
        // Before any click, exactly two boxes have been handled: the name input, then the age
        // input.
        QCOMPARE(s.boxes.seen.size(), std::size_t{2});
        const SeenBox& name = s.boxes.seen[0];
        QCOMPARE(name.kind, SeenBox::Input);
        QCOMPARE(name.title, QStringLiteral("Имя"));
        QCOMPARE(name.text, QStringLiteral("Введите имя"));
        // The name box opens with an empty answer, unlike the age box below.
        QCOMPARE(name.defaultAnswer, QString());
        QVERIFY(name.okAndCancel);
        const SeenBox& age = s.boxes.seen[1];
        QCOMPARE(age.title, QStringLiteral("Возраст"));
        QCOMPARE(age.text, QStringLiteral("Сколько вам лет?"));
        QCOMPARE(age.defaultAnswer, QStringLiteral("18"));
        QVERIFY(age.okAndCancel);

        QVERIFY(s.main()->isVisible());
        // The default Session answers are the name Иван and age 30, and the cash box shows its
        // starting 100000.
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtname")->text(), QStringLiteral("Иван"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtbirzday")->text(), QStringLiteral("30"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtnalichnie")->text(), QStringLiteral("100000"));
    }

    void cancelGivesTheDefaults() {
        // Both answers are std::nullopt, so BoxAnswerer rejects each input box as if Cancel were
        // pressed.
        Session s({std::nullopt, std::nullopt});
        QCOMPARE(s.boxes.seen.size(), std::size_t{2});  // no message
        // With both boxes cancelled the name falls back to a fixed one, and the age to 18, the age
        // box's own default answer.
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtname")->text(), QStringLiteral("Степан Лукошкин"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtbirzday")->text(), QStringLiteral("18"));
    }

    // Each row gives the typed age, whether a refusal message must follow, and the age the window
    // then shows.
    void youngestAge_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("age");
        // 13 and -3 are below the limit, so a third, information box appears and the age shown
        // becomes 14; 14 itself is taken as typed.
        QTest::newRow("13") << "13" << true << "14";
        QTest::newRow("negative") << "-3" << true << "14";
        QTest::newRow("14") << "14" << false << "14";
    }
    void youngestAge() {
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QFETCH(QString, age);
        Session s({QStringLiteral("Петя"), answer});
        // A refusal adds exactly one message box after the two inputs, so its index is 2.
        QCOMPARE(s.boxes.seen.size(), std::size_t{refused ? 3u : 2u});
        if (refused) {
            const SeenBox& box = s.boxes.seen[2];
            QCOMPARE(box.kind, SeenBox::Message);
            QCOMPARE(box.title, QStringLiteral("Нельзя"));
            QCOMPARE(box.text, QStringLiteral("Меньше 14-и лет ставить нельзя"));
            QCOMPARE(box.icon, QMessageBox::Information);
        }
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtbirzday")->text(), age);
    }

    void hintLineFollowsTheMouse() {
        Session s;
        // The hint line starts empty and fills only when the mouse reaches a control that has a
        // hint.
        QCOMPARE(s.hintLine(), QString());
        QTest::mouseMove(s.main()->control("cmdendturn"));
        QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));
        // Bank buttons, frames, labels, price boxes and "NEW" have no hint: the line stays.
        for (const char* silent : {"cmd1000p", "cmd1m", "lblnalichnie", "txtcenabara", "cmdnew"}) {
            QTest::mouseMove(s.main()->control(silent));
            QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));
        }
        QWidget* deposit = s.main()->control("frmbank");
        // A point just inside the bottom-right corner checks the whole frame, not only its centre.
        QTest::mouseMove(deposit, QPoint(deposit->width() - 3, deposit->height() - 3));
        QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));

        QTest::mouseMove(s.main()->control("txtvremia"));
        QCOMPARE(s.hintLine(), QStringLiteral("Текущее время года и сезон "));
        QTest::mouseMove(s.main()->control("chkbar"));
        QCOMPARE(s.hintLine(), QStringLiteral("Продать бар (если есть)"));

        // Where the hidden "Консультация у врача" lies, the mouse is over the frame.
        QWidget* hidden = s.main()->control("cmdzdorovie");
        // geometry() is in the parent's coordinates, so the move goes to the parent; the hidden
        // button takes no hover there and the previous hint stays.
        QTest::mouseMove(hidden->parentWidget(), hidden->geometry().center());
        QCOMPARE(s.hintLine(), QStringLiteral("Продать бар (если есть)"));

        // Under a modal window the main window takes no mouse moves.
        s.click(kMainWindow, "cmdabout");
        QVERIFY(s.window("about"));
        QTest::mouseMove(s.main()->control("cmdsave"));
        QCOMPARE(s.hintLine(), QStringLiteral("Продать бар (если есть)"));
    }

    // The bar's box sells only an owned bar: on a bar not owned the click
    // leaves the tick, the box shows it, and nothing else moves.
    void unownedAssetsBoxStaysTicked() {
        Session s;
        // Snapshots of the game state and the main window model let the test show that the click
        // changed nothing besides the tick.
        const GameState before = s.game.state();
        const WindowModel modelBefore = s.game.main();
        s.click(kMainWindow, "chkbar");
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkbar")->isChecked());
        // A model value of 1 is the ticked state the widget mirrors.
        QCOMPARE(s.game.main()["chkbar"].value, 1);
        QVERIFY(s.game.state() == before);
        // Every control the main form describes, except chkbar, must compare equal to its value
        // before the click.
        for (const FormControl& described : forms::mainWindow().controls())
            if (described.name != "chkbar")
                QVERIFY2(s.game.main()[described.name] == modelBefore[described.name], described.name.c_str());
        // Still only the two start-up boxes: the refused sale shows no message.
        QVERIFY(s.boxes.seen.size() == 2);  // no message
    }

    // The box shows what the game decided, not Qt's own toggle.
    void checkBoxShowsTheGamesValue() {
        Rules rules = makeRules();
        // This click rule forces chkvrach's model value to 0, so the tick Qt makes on its own must
        // be undone by the front end; Session keeps given rules only when rules.form is set.
        rules.onClick(kMainWindow, "chkvrach", [](Game& g) { g.main()["chkvrach"].value = 0; });
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, std::move(rules));
        auto* box = s.control<QCheckBox>(kMainWindow, "chkvrach");
        s.click(kMainWindow, "chkvrach");
        QVERIFY(!box->isChecked());
        // chkohrana has no override here, so two clicks tick and then untick it.
        s.click(kMainWindow, "chkohrana");
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkohrana")->isChecked());
        s.click(kMainWindow, "chkohrana");
        QVERIFY(!s.control<QCheckBox>(kMainWindow, "chkohrana")->isChecked());
    }

    void newStartsAFreshGameWithoutQuestions() {
        Session s;
        QTest::mouseMove(s.main()->control("cmdendturn"));
        // The QPointer turns null once the old main window is deleted, which the settle below lets
        // happen.
        QPointer<FormWindow> first = s.main();
        s.click(kMainWindow, "cmdnew");
        Session::settle();
        QVERIFY(first.isNull());
        QVERIFY(s.main() && s.main()->isVisible());
        // The restart asks nothing: the count stays at the two boxes of the first start.
        QCOMPARE(s.boxes.seen.size(), std::size_t{2});
        // The mouse rested on cmdendturn in the old window, yet the new window's hint line starts
        // empty.
        QCOMPARE(s.hintLine(), QString());
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtname")->text(), QStringLiteral("Иван"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtbirzday")->text(), QStringLiteral("30"));
    }

    void exitShowsGameOverThatOnlyItsButtonsClose() {
        Session s;
        QPointer<FormWindow> first = s.main();
        s.click(kMainWindow, "cmdexit");
        QVERIFY(!s.programEnded);
        QVERIFY(!s.main());
        // The old main window may be deleted or only hidden; either passes.
        QVERIFY(first.isNull() || first->isHidden());
        FormWindow* over = s.window("gameover");
        QVERIFY(over && over->isVisible());
        QCOMPARE(over->windowModality(), Qt::ApplicationModal);
        // Game over has no close box, and neither Esc nor close() dismisses it; close() returning
        // false means the close was refused.
        QVERIFY(!(over->windowFlags() & Qt::WindowCloseButtonHint));
        QTest::keyClick(over, Qt::Key_Escape);
        QVERIFY(!over->close());
        Session::settle();
        // After settling, the same window object is still the one registered as gameover.
        QCOMPARE(s.window("gameover"), over);
        QVERIFY(over->isVisible());

        QPointer<FormWindow> overGuard = over;
        // Its own cmdnew button is the way out: the window is deleted and a main window returns
        // without the name and age being asked again.
        s.click("gameover", "cmdnew");
        Session::settle();
        QVERIFY(overGuard.isNull());
        QVERIFY(s.main() && s.main()->isVisible());
        QCOMPARE(s.boxes.seen.size(), std::size_t{2});
    }

    void gameOverExitEndsTheProgram() {
        Session s;
        // Opening the non-modal help first makes the exit check cover a secondary window as well.
        s.click(kMainWindow, "vmdhelp2");
        s.click(kMainWindow, "cmdexit");
        s.click("gameover", "cmdexit");
        Session::settle();
        QVERIFY(s.programEnded);
        QVERIFY(s.game.ended());
        for (const char* name : {"Delovar", "gameover", "help2"}) QVERIFY(!s.window(name));
        // No FormWindow of any kind may remain among the top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<FormWindow*>(top));
    }

    // Closing the main window is leaving the game, as "Выход" is.
    void mainWindowsCloseBoxLeadsToGameOver() {
        Session s;
        // close() returns false: the main window refuses the close and gives way to game over
        // instead.
        QVERIFY(!s.main()->close());
        QVERIFY(s.window("gameover"));
        QVERIFY(!s.main());
    }

    void helpStaysOpenBesideTheGame() {
        Session s;
        s.click(kMainWindow, "vmdhelp2");
        FormWindow* help = s.window("help2");
        QVERIFY(help && help->isVisible());
        // Help is non-modal, so the main window stays usable beside it.
        QCOMPARE(help->windowModality(), Qt::NonModal);
        auto* text = s.control<QPlainTextEdit>("help2", "Text1");
        // The rules text has its CRLF pairs turned into LF before it is compared with the editor's
        // plain text.
        QCOMPARE(text->toPlainText(), QString::fromStdString(std::string(forms::rulesText())).replace("\r\n", "\n"));
        s.click(kMainWindow, "vmdhelp2");
        // A second click brings back the same open window rather than a new one.
        QCOMPARE(s.window("help2"), help);
        // The main window still plays, and a restart keeps the rules open.
        QTest::mouseMove(s.main()->control("cmdsave"));
        QCOMPARE(s.hintLine(), QStringLiteral("Сохранить игру"));
        s.click(kMainWindow, "cmdnew");
        Session::settle();
        QCOMPARE(s.window("help2"), help);
        // Esc closes it as its close box and its "Выход" do.
        QTest::keyClick(help, Qt::Key_Escape);
        Session::settle();
        QVERIFY(!s.window("help2"));
        s.click(kMainWindow, "vmdhelp2");
        // The close box path: close() returns false here, yet after settling the window is gone.
        QVERIFY(!s.window("help2")->close());
        Session::settle();
        QVERIFY(!s.window("help2"));
        s.click(kMainWindow, "vmdhelp2");
        s.click("help2", "cmdexit");
        Session::settle();
        QVERIFY(!s.window("help2"));
    }

    void aboutIsModal() {
        Session s;
        s.click(kMainWindow, "cmdabout");
        FormWindow* about = s.window("about");
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        const QString description = s.control<QLabel>("about", "lblDescription")->text();
        QVERIFY(description.contains(QStringLiteral("delovar@example.org")));
        // The main window below takes no clicks.
        s.click(kMainWindow, "vmdhelp2");
        QVERIFY(!s.window("help2"));
        s.click("about", "cmdexit");
        Session::settle();
        QVERIFY(!s.window("about"));
        s.click(kMainWindow, "vmdhelp2");
        QVERIFY(s.window("help2"));
    }

    // A whole life in the windows: seasons go by with a business running,
    // old age ends the game, and "Начать сначала" starts the next one.
    void aLifePlayedToItsEndAndANewGame() {
        // Starting at 59 lets old age end the game within a bounded number of seasons.
        Session s({QStringLiteral("Иван"), QStringLiteral("59")});
        s.click(kMainWindow, "cmdraboci");
        s.click(kMainWindow, "cmdbar");
        // The bar bought through cmdbar shows as a ticked chkbar.
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkbar")->isChecked());
        int seasons = 0;
        // Ends seasons until the main window is gone, confirming each et results window with its
        // OK; the 400 cap makes a game that never ends fail instead of hang.
        while (s.main() && seasons < 400) {
            s.click(kMainWindow, "cmdendturn");
            if (s.window("et")) s.click("et", "cmdok");
            Session::settle();
            ++seasons;
        }
        QVERIFY2(!s.main(), "the player outlived 400 seasons");
        FormWindow* over = s.window("gameover");
        QVERIFY(over && over->isVisible());
        // The death must have been announced by a box titled Смерть among those handled.
        const auto died = std::find_if(s.boxes.seen.begin(), s.boxes.seen.end(),
                                       [](const SeenBox& box) { return box.title == QStringLiteral("Смерть"); });
        QVERIFY(died != s.boxes.seen.end());
        // The age grew past the 59 the game started with.
        QVERIFY(s.game.state().age > 59);

        s.click("gameover", "cmdnew");
        Session::settle();
        QVERIFY(!s.window("gameover"));
        QVERIFY(s.main() && s.main()->isVisible());
        // The new game reuses the first start's answers: age 59, the starting cash, the first
        // season again and no bar.
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtbirzday")->text(), QStringLiteral("59"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtnalichnie")->text(), QStringLiteral("100000"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtvremia")->text(), QStringLiteral("Весна    1999"));
        QVERIFY(!s.control<QCheckBox>(kMainWindow, "chkbar")->isChecked());
    }

    // The season's end waits for its results window, then goes on.
    void seasonEndWaitsForItsResults() {
        Session s;
        s.click(kMainWindow, "cmdendturn");
        FormWindow* results = s.window("et");
        QVERIFY(results && results->isVisible());
        QCOMPARE(results->windowTitle(), QStringLiteral("Итоги сезона:"));
        QCOMPARE(results->windowModality(), Qt::ApplicationModal);
        // Each of the seven lines t(0) to t(6) must show the text the game's et model holds for
        // it.
        for (int i = 0; i < 7; ++i) {
            const std::string line = "t(" + std::to_string(i) + ")";
            QCOMPARE(s.control<TextBox>("et", line)->text(), QString::fromStdString(s.game.window("et")[line].text));
        }
        // The time has not moved yet: the season change waits until the results are confirmed.
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtvremia")->text(), QStringLiteral("Весна    1999"));
        // This click lands under the modal results window and must change nothing.
        s.click(kMainWindow, "cmdendturn");  // the main window waits
        s.click("et", "cmdok");
        Session::settle();
        QVERIFY(!s.window("et"));
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtvremia")->text(), QStringLiteral("Лето    1999"));
    }

    // Lines the game writes show in the results window, the longest news line whole.
    void seasonResultsShowTheirLines() {
        Session s;
        // The et window is opened straight in the model and given two lines; refresh then pushes
        // the models into the Qt widgets.
        WindowModel& results = s.game.openWindow("et", Modality::Modal);
        results["t(0)"].text =
            "Microsystem - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию";
        results["t(6)"].text = "Misumi - Цены на акции снижаются";
        s.frontEnd.refresh();
        auto* longest = qobject_cast<TextBox*>(s.window("et")->control("t(0)"));
        QVERIFY(longest);
        QCOMPARE(longest->text(), QString::fromStdString(results["t(0)"].text));
        // The longest line, measured in the box's own font, must fit the inner text box, so it
        // shows whole.
        QVERIFY(QFontMetricsF(longest->font()).horizontalAdvance(longest->text()) <= longest->textBox().width());
        // A line the game never wrote shows empty.
        QCOMPARE(s.control<TextBox>("et", "t(3)")->text(), QString());
        QCOMPARE(s.control<TextBox>("et", "t(6)")->text(), QStringLiteral("Misumi - Цены на акции снижаются"));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::PlayTest)
#include "play_test.moc"
