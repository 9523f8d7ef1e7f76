// A click on the desktop's windows, until the main window is painted again:
// a worker hired, then dismissed, in turn, with the game kept in a data
// folder after each (at once; the program keeps it on a thread of its own).
// Beside the browser edition's (bench/web_timing.py); figures mean something
// only in an optimised build:
//   build/bench/delovar-qt-click-bench -iterations 80
// (each hire costs money a dismissal does not give back: about 90 clicks at most)

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/qt/session.h"

using namespace delovar;
using namespace delovar::qt::testing;

class QtClickBench : public QObject {
    Q_OBJECT

private slots:
    void clickToRepaint() {
        QTemporaryDir dir;
        const auto folder = openFolder(dir);
        QVERIFY(folder);
        Session s(*folder);
        QVERIFY(s.main());
        s.main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.main()));
        // The buttons' own click: mouse clicks this quick would pair up as double clicks.
        auto* const hire = s.control<QAbstractButton>(kMainWindow, "cmdraboci");
        auto* const dismiss = s.control<QAbstractButton>(kMainWindow, "cmdrabocisell");
        QVERIFY(hire && dismiss);
        QBENCHMARK {
            (s.game.state().workers == 0 ? hire : dismiss)->click();
            s.main()->repaint();
        }
        // The start's two questions, and no box from a click.
        QVERIFY2(s.boxes.seen.size() == 2, qPrintable(s.boxes.seen.back().title + ": " + s.boxes.seen.back().text));
    }
};

QTEST_MAIN(QtClickBench)
#include "qt_click_bench.moc"
