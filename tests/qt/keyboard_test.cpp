// The game without a mouse: Tab through every control in the order of the
// panels, Space and Enter on buttons, Enter for each secondary window's
// default button, the menus' keys, and a focus that always shows.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "forms/forms.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

// The controls Tab reaches in a window as the model shows it: every
// visible button, check box and text box, in the order of the form.
QStringList tabStops(const FormWindow& window) {
    QStringList stops;
    for (const FormControl& described : window.form().controls()) {
        const bool reachable = described.kind == ControlKind::Button || described.kind == ControlKind::CheckBox ||
                               described.kind == ControlKind::TextBox;
        if (reachable && window.control(described.name)->isVisible()) stops << QString::fromStdString(described.name);
    }
    return stops;
}

void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // Tab goes through the status panel, the buy/sell panel, the bank, the
    // exchange and the command buttons, and comes round again.
    void tabReachesEveryControlInTheOrderOfThePanels() {
        Session s;
        FormWindow* main = s.main();
        activate(main);
        const QStringList expected = tabStops(*main);
        QCOMPARE(expected.first(), QStringLiteral("txtname"));
        QVERIFY(expected.indexOf("cmdcastle") == expected.indexOf("chkcastle") + 1);  // in its row, over the frame
        QVERIFY(expected.indexOf("cmd1p") > expected.indexOf("txtcenaohrana"));
        QVERIFY(expected.indexOf("cmdmicrosoftm") > expected.indexOf("cmd10000000vp"));
        QVERIFY(expected.indexOf("cmdnew") > expected.indexOf("txtprkodak"));
        QVERIFY(!expected.contains("cmdup"));  // hidden

        main->control("txtname")->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < expected.size(); ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, expected);
        QCOMPARE(QApplication::focusWidget(), main->control("txtname"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.last());
    }

    // A button that has the focus is pressed with Space and with Enter.
    void spaceAndEnterPressAButton() {
        Session s;
        activate(s.main());
        QWidget* hire = s.main()->control("cmdraboci");
        hire->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hire, Qt::Key_Space);
        QCOMPARE(s.game.state().workers, 1);
        QTest::keyClick(hire, Qt::Key_Return);
        QTest::keyClick(hire, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(s.game.state().workers, 3);
        QWidget* box = s.main()->control("chkbar");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(s.game.main()["chkbar"].value, 1);
    }

    // Enter, wherever the focus is in a secondary window, presses its default button.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<QStringList>("clicks");  // in the main window, to open it
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");   // where Enter is pressed
        QTest::addColumn<QString>("opened");  // what its default button leads to, if anything
        QTest::newRow("season results") << QStringList{"cmdendturn"} << "et"
                                        << "t(3)"
                                        << "";
        QTest::newRow("help") << QStringList{"vmdhelp2"} << "help2"
                              << "Text1"
                              << "";
        QTest::newRow("about") << QStringList{"cmdabout"} << "about"
                               << "cmdexit"
                               << "";
        QTest::newRow("doctor") << QStringList{"cmdvrach", "cmdzdorovie"} << "zdorov"
                                << "txt1"
                                << "";
        QTest::newRow("entrance") << QStringList{"cmdkazino"} << "payvhod"
                                  << "cmdpay"
                                  << "kazino";
        QTest::newRow("game over") << QStringList{"cmdexit"} << "gameover"
                                   << "cmdnew"
                                   << "Delovar";
    }
    void enterPressesTheDefaultButton() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, opened);
        Session s;
        for (const QString& control : clicks) s.click(kMainWindow, control.toStdString());
        FormWindow* shown = s.window(window.toStdString());
        QVERIFY(shown);
        activate(shown);
        // The default button has the focus when the window opens.
        const FormControl* byDefault = nullptr;
        for (const FormControl& described : shown->form().controls())
            if (described.defaultButton) byDefault = &described;
        QVERIFY(byDefault);
        QCOMPARE(QApplication::focusWidget(), shown->control(byDefault->name));
        QVERIFY(static_cast<QPushButton*>(shown->control(byDefault->name))->isDefault());

        QWidget* at = shown->control(focus.toStdString());
        at->setFocus(Qt::TabFocusReason);
        QTest::keyClick(at, Qt::Key_Return);
        Session::settle();
        QVERIFY(!s.window(window.toStdString()));
        if (!opened.isEmpty()) QVERIFY(s.window(opened.toStdString()));
    }

    // The menus' keys: the season's end, the rules, a new game, leaving.
    void menuKeysClickTheirButtons() {
        Session s;
        FormWindow* main = s.main();
        activate(main);
        QCOMPARE(main->menuAction("mnuendturn")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(s.window("et"));
        s.click("et", "cmdok");
        Session::settle();
        QCOMPARE(s.game.state().seasonNumber, 2);

        activate(main);
        QTest::keyClick(main, Qt::Key_F1);
        QVERIFY(s.window("help2"));
        s.click("help2", "cmdexit");
        activate(main);
        QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier);
        Session::settle();
        QCOMPARE(s.game.state().seasonNumber, 1);  // a new game
        activate(s.main());
        QTest::keyClick(s.main(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(s.window("gameover"));
    }

    // An item whose button is hidden cannot be chosen.
    void itemsFollowTheirButtons() {
        Session s;
        QAction* endTurn = s.main()->menuAction("mnuendturn");
        QVERIFY(endTurn->isEnabled());
        WindowModel& model = s.game.main();
        model["cmdendturn"].visible = false;
        s.frontEnd.refresh();
        QVERIFY(!endTurn->isEnabled());
    }

    // The focus shows however it came, and clearly: drawn with it, a
    // control has a line of strongly changed pixels at least all round it,
    // at 1× and at 2×.
    void focusAlwaysShows_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0})
            for (const char* name : {"cmdbar", "chkbar", "txtnalichnie", "cmd1000p", "txtname"})
                QTest::addRow("%s at %gx", name, ratio) << name << ratio;
    }
    void focusAlwaysShows() {
        QFETCH(QString, control);
        QFETCH(qreal, ratio);
        Session s;
        activate(s.main());
        QWidget* widget = s.main()->control(control.toStdString());
        const auto drawn = [widget, ratio] {
            QImage image(widget->size() * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            widget->render(&image);
            return image;
        };
        s.main()->control("txthelp")->setFocus(Qt::MouseFocusReason);
        const QImage without = drawn();
        widget->setFocus(Qt::MouseFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage with = drawn();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
                const int difference = std::max(
                    {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
                if (difference >= 80) ++changed;
            }
        QVERIFY2(changed >= 2 * (with.width() + with.height()), qPrintable(QString::number(changed)));
    }

    // Tabbing onto a control tells its hint in the hint line, as the mouse
    // over it does; a control without a hint leaves the line as it was.
    void theHintLineFollowsTheFocus() {
        Session s;
        FormWindow* main = s.main();
        activate(main);
        main->control("cmdendturn")->setFocus(Qt::TabFocusReason);
        QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));
        main->control("cmd1000p")->setFocus(Qt::TabFocusReason);
        QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));
        QWidget* bar = main->control("chkbar");
        bar->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(s.hintLine(), QStringLiteral("Продать бар (если есть)"));
        // A window's own focus on opening is no player's move: the line stays.
        main->control("txtvremia")->setFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(s.hintLine(), QStringLiteral("Продать бар (если есть)"));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::KeyboardTest)
#include "keyboard_test.moc"
