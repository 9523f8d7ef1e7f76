// A click on the desktop's windows, until the main window is painted again:
// a worker hired, then dismissed, in turn, with the game kept in a data
// folder after each as the program does. Beside the browser edition's
// (bench/web_timing.py); figures mean something only in an optimised build:
//   build/bench/delovar-qt-click-bench -iterations 200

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
        bool hire = true;
        QBENCHMARK {
            s.click(kMainWindow, hire ? "cmdraboci" : "cmdrabocisell");
            s.main()->repaint();
            hire = !hire;
        }
        QVERIFY(s.boxes.seen.size() == 2);  // the start's two questions, and no box from a click
    }
};

QTEST_MAIN(QtClickBench)
#include "qt_click_bench.moc"
