// The player's slips on the Qt windows: the questions before a game in
// progress ends, undoing with Ctrl+Z, leaving with Ctrl+Q, and Cancel in the
// save and load boxes.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "forms/names.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QString workers(const Session& s) { return s.control<TextBox>(kMainWindow, "txtrabocii")->text(); }

}  // namespace

class SlipsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // "Нет" and Esc leave the game as it was; "Да" ends it.
    void theQuestionBoxAsksDaOrNet() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        QVERIFY(data);
        Session s(*data);
        s.click(kMainWindow, "cmdraboci");
        s.boxes.queue(QStringLiteral("Нет"));
        s.click(kMainWindow, "cmdnew");
        QCOMPARE(s.boxes.seen.size(), std::size_t{3});
        const SeenBox& asked = s.boxes.seen.back();
        QCOMPARE(asked.kind, SeenBox::Question);
        QCOMPARE(asked.title, QStringLiteral("Новая игра"));
        QCOMPARE(asked.text, QStringLiteral("Начать новую игру? Эта игра закончится."));
        QCOMPARE(asked.icon, QMessageBox::Question);
        QStringList buttons = asked.buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        QCOMPARE(workers(s), QStringLiteral("1"));

        s.boxes.queue(std::nullopt);  // Esc
        s.click(kMainWindow, "cmdexit");
        QCOMPARE(s.boxes.seen.back().title, QStringLiteral("Выход"));
        QVERIFY(s.game.mainOpen());
        QVERIFY(!s.window(kGameOverWindow));

        s.boxes.queue(QStringLiteral("Да"));
        s.click(kMainWindow, "cmdexit");
        QVERIFY(s.window(kGameOverWindow));
    }

    // The undo item is greyed until there is a step, and Ctrl+Z takes it back.
    void ctrlZUndoesTheLatestStep() {
        Session s;
        QAction* undo = s.main()->menuAction(kUndoItem);
        QVERIFY(undo);
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(!undo->isEnabled());
        s.click(kMainWindow, "cmdraboci");
        QVERIFY(undo->isEnabled());
        QCOMPARE(workers(s), QStringLiteral("1"));
        activate(s.main());
        QTest::keyClick(s.main(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(workers(s), QStringLiteral("0"));
        QVERIFY(!undo->isEnabled());
    }

    // Ctrl+Q is "Выйти": the game is kept and the program ends, unasked;
    // "Выход" carries no key.
    void ctrlQKeepsTheGameAndEnds() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        QVERIFY(data);
        Session s(*data);
        s.click(kMainWindow, "cmdraboci");
        QCOMPARE(s.main()->menuAction("mnuexit")->shortcut(), QKeySequence());
        QCOMPARE(s.main()->menuAction(kQuitItem)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        activate(s.main());
        QTest::keyClick(s.main(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(s.programEnded);
        QCOMPARE(s.boxes.seen.size(), std::size_t{2});  // the name and the age only
        QVERIFY(QFile::exists(QString::fromStdString(data->keptGame())));
    }

    // Cancel saves nothing and loads nothing, with a data folder's file box
    // and with the plain input box alike.
    void cancelInTheFileBoxesDoesNothing() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        QVERIFY(data);
        for (const DataFolder* folder : std::array<const DataFolder*, 2>{nullptr, data.get()}) {
            Session s({QStringLiteral("Иван"), QStringLiteral("30")}, Rules{}, nullptr, folder);
            s.boxes.queue(std::nullopt);
            s.click(kMainWindow, "cmdsave");
            s.click(kMainWindow, "cmdraboci");
            s.boxes.queue(std::nullopt);
            s.click(kMainWindow, "cmdload");
            QCOMPARE(s.boxes.seen.size(), std::size_t{4});
            QCOMPARE(s.boxes.seen[3].text, QStringLiteral("Откуда?"));
            QCOMPARE(workers(s), QStringLiteral("1"));
            QVERIFY(!QFile::exists(QStringLiteral(".kpx")));
            QVERIFY(!QFile::exists(QString::fromStdString(data->saves()) + QStringLiteral("/.kpx")));
            s.game.closeByPlayer(kMainWindow);
            Session::settle();
        }
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::SlipsTest)
#include "slips_test.moc"
