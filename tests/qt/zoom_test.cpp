// The zoom of every window from the "Вид" menu, windows that keep the size
// of their zoom, and what is remembered between runs in a settings file:
// the zoom, the animations switch and the windows' places, never off screen.
// The test's desktop has two screens: a large one, and a small one to its
// right (two_screens.json); no window may grow past the screen it stands on.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "qt/looks.h"
#include "qt/on_screen.h"
#include "qt/view_settings.h"
#include "qt/zoom.h"
#include "qt/zoom_fit.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {

class ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    QString settingsFile() const { return folder_->filePath(QStringLiteral("windows.ini")); }

    static void choose(Session& s, const char* item) {
        QAction* action = s.main()->menuAction(item);
        QVERIFY2(action, item);
        action->trigger();
    }

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        Session::settle();
        setZoom(1);
        applyZoomToFont();
    }

    // Each step of the menu lays every open window out again: its size, the
    // places of its controls, its fonts, and the style's own drawings.
    void menuZoomsEveryWindow() {
        Session s;
        s.click(kMainWindow, "vmdhelp2");
        FormWindow* main = s.main();
        FormWindow* help = s.window("help2");
        auto* bar = s.control<QWidget>(kMainWindow, "cmdbar");
        auto* box = s.control<QCheckBox>(kMainWindow, "chkbar");
        const QRect barAt100 = bar->geometry();
        const double fontAt100 = bar->font().pointSizeF();
        const int indicatorAt100 = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);

        choose(s, "mnuzoomin");
        QCOMPARE(zoom(), 1.1);
        choose(s, "mnuzoomin");
        choose(s, "mnuzoomin");
        QCOMPARE(zoom(), 1.5);
        QCOMPARE(main->client()->size(), QSize(1109, 812));  // 11085 × 8115 twips at 150%
        QCOMPARE(help->client()->size(), QSize(722, 698));
        QCOMPARE(bar->geometry(),
                 QRect(QPoint(qRound(barAt100.x() * 1.5), qRound(barAt100.y() * 1.5)), QSize(122, 26)));
        QCOMPARE(bar->font().pointSizeF(), fontAt100 * 1.5);
        QCOMPARE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), qRound(indicatorAt100 * 1.5));
        QCOMPARE(main->menuBar()->font().pointSizeF(), kWindowFontPoints * 1.5);
        QCOMPARE(main->size(), QSize(1109, 812 + main->menuBar()->height()));

        choose(s, "mnuzoomout");
        QCOMPARE(zoom(), 1.25);
        choose(s, "mnuzoomnormal");
        QCOMPARE(zoom(), 1.0);
        QCOMPARE(main->client()->size(), QSize(739, 541));
        QCOMPARE(bar->geometry(), barAt100);
        QCOMPARE(bar->font().pointSizeF(), fontAt100);
    }

    void zoomStopsAtItsEnds() {
        Session s;
        for (int i = 0; i < 20; ++i) choose(s, "mnuzoomout");
        QCOMPARE(zoom(), 0.75);
        for (int i = 0; i < 20; ++i) choose(s, "mnuzoomin");
        QCOMPARE(zoom(), 3.0);
        QCOMPARE(s.main()->client()->size(), QSize(2217, 1623));
    }

    // The desktop cannot stretch a window into a layout of no zoom.
    void aWindowKeepsTheSizeOfItsZoom() {
        Session s;
        choose(s, "mnuzoomin");
        FormWindow* main = s.main();
        const QSize zoomed = main->size();
        main->resize(zoomed + QSize(300, 200));
        QCOMPARE(main->size(), zoomed);
        main->resize(zoomed / 2);
        QCOMPARE(main->size(), zoomed);
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Zoom, animations and places come back from the settings file.
    void zoomAndPlacesAreRestored() {
        {
            ViewSettings settings(settingsFile());
            Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
            QCOMPARE(zoom(), 1.0);
            QVERIFY(s.frontEnd.animations());
            choose(s, "mnuzoomout");  // the test's screen has room for the window at 90%
            choose(s, "mnuanimation");
            QVERIFY(!s.frontEnd.animations());
            s.main()->move(120, 90);
            s.click(kMainWindow, "vmdhelp2");
            s.window("help2")->move(300, 200);
            s.click("help2", "cmdexit");
            // The new game's window opens where the old one stood.
            s.click(kMainWindow, "cmdnew");
            QCOMPARE(s.main()->pos(), QPoint(120, 90));
            s.click(kMainWindow, "cmdexit");
            s.click("gameover", "cmdexit");
        }
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("zoom=0.9"));

        setZoom(1);
        ViewSettings settings(settingsFile());
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
        QCOMPARE(zoom(), 0.9);
        QCOMPARE(s.main()->client()->size(), QSize(665, 487));
        QCOMPARE(s.main()->pos(), QPoint(120, 90));
        QVERIFY(!s.frontEnd.animations());
        QVERIFY(!s.main()->menuAction("mnuanimation")->isChecked());
        s.click(kMainWindow, "vmdhelp2");
        QCOMPARE(s.window("help2")->pos(), QPoint(300, 200));
    }

    // Only a change is written: the start writes nothing, nor a choice that
    // changes nothing (a file written at every start would slow it down).
    void nothingIsWrittenUnlessSomethingChanges() {
        ViewSettings settings(settingsFile());
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
        choose(s, "mnuzoomnormal");
        QTest::qWait(50);  // QSettings writes from the event loop
        QVERIFY(!QFile::exists(settingsFile()));
        choose(s, "mnuzoomin");
        QTest::qWait(50);
        QVERIFY(QFile::exists(settingsFile()));
    }

    // A place left on a larger screen, or on a screen no longer there, is
    // brought back onto this one.
    void aPlaceOffScreenIsBroughtBack() {
        {
            ViewSettings settings(settingsFile());
            settings.setPlace(QString::fromStdString(std::string(kMainWindow)), QPoint(5000, 4000));
            settings.setPlace(QStringLiteral("help2"), QPoint(-3000, 100));
        }
        ViewSettings settings(settingsFile());
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(QRect(s.main()->pos(), s.main()->size())));
        s.click(kMainWindow, "vmdhelp2");
        FormWindow* help = s.window("help2");
        QCOMPARE(help->pos(), QPoint(screen.left(), 100));
    }

    void onScreenKeepsAWindowOnTheNearestScreen_data() {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        // Two screens side by side: 1920 × 1050 free, and 1280 × 1000 to its right.
        QTest::newRow("on screen") << QPoint(100, 50) << QSize(739, 560) << QPoint(100, 50);
        QTest::newRow("past the right edge") << QPoint(3000, 50) << QSize(739, 560) << QPoint(3200 - 739, 50);
        QTest::newRow("below the bottom") << QPoint(100, 2000) << QSize(739, 560) << QPoint(100, 1050 - 560);
        QTest::newRow("above and left") << QPoint(-500, -300) << QSize(739, 560) << QPoint(0, 0);
        QTest::newRow("on the second screen") << QPoint(2000, 100) << QSize(739, 560) << QPoint(2000, 100);
        QTest::newRow("larger than the screen") << QPoint(2500, 300) << QSize(2217, 1650) << QPoint(1920, 0);
    }
    void onScreenKeepsAWindowOnTheNearestScreen() {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        const QList<QRect> screens = {QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1000)};
        QCOMPARE(onScreen(wanted, size, screens), placed);
    }

    // The largest step at which a window and its frame fit a screen's free area.
    void largestFittingZoom_data() {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<double>("atZoom");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("largest");
        // The main window, 739 × 563 with its menu bar at 100%, under a title bar of 30.
        QTest::newRow("1600 × 1000") << QSize(739, 563) << 1.0 << QSize(0, 30) << QSize(1600, 1000) << 1.5;
        QTest::newRow("1024 × 768") << QSize(739, 563) << 1.0 << QSize(0, 30) << QSize(1024, 768) << 1.25;
        QTest::newRow("measured at 200%") << QSize(1478, 1126) << 2.0 << QSize(0, 30) << QSize(1600, 1000) << 1.5;
        QTest::newRow("the width decides") << QSize(739, 300) << 1.0 << QSize(10, 0) << QSize(1200, 2000) << 1.5;
        QTest::newRow("wide screen, every step") << QSize(739, 563) << 1.0 << QSize(0, 30) << QSize(3200, 2000) << 3.0;
        QTest::newRow("no step fits") << QSize(739, 563) << 1.0 << QSize(0, 30) << QSize(500, 400) << 0.75;
        QTest::newRow("a pixel short of 300%") << QSize(100, 100) << 1.0 << QSize(0, 0) << QSize(300, 300) << 2.5;
    }
    void largestFittingZoom() {
        QFETCH(QSize, content);
        QFETCH(double, atZoom);
        QFETCH(QSize, frame);
        QFETCH(QSize, available);
        QFETCH(double, largest);
        QCOMPARE(qt::largestFittingZoom({content, atZoom, frame}, available), largest);
    }

    // On the small screen the steps that would not fit are greyed, and their
    // keys do nothing; back on the large screen they come back.
    void stepsThatWouldNotFitAreGreyed() {
        Session s;
        const QRect small = QGuiApplication::screens().at(1)->availableGeometry();
        QCOMPARE(small.size(), QSize(1024, 768));
        FormWindow* main = s.main();
        QAction* in = main->menuAction("mnuzoomin");
        QAction* out = main->menuAction("mnuzoomout");
        main->move(small.topLeft());
        s.frontEnd.refresh();
        QVERIFY(in->isEnabled());
        choose(s, "mnuzoomin");
        choose(s, "mnuzoomin");
        QCOMPARE(zoom(), 1.25);
        QVERIFY(small.contains(main->frameGeometry()));
        QVERIFY(!in->isEnabled());  // 150% would run past the screen's bottom
        QVERIFY(out->isEnabled());
        QTest::keyClick(main, Qt::Key_Plus, Qt::ControlModifier);
        in->trigger();
        QCOMPARE(zoom(), 1.25);
        s.click(kMainWindow, "vmdhelp2");  // a click draws the windows afresh: the items stay grey
        QVERIFY(!in->isEnabled());
        s.click("help2", "cmdexit");

        main->move(100, 100);
        s.frontEnd.refresh();
        QVERIFY(in->isEnabled());
        choose(s, "mnuzoomin");
        QCOMPARE(zoom(), 1.5);
        for (int i = 0; i < 20; ++i) choose(s, "mnuzoomout");
        QVERIFY(!out->isEnabled());  // the smallest step
    }

    // A zoom remembered from a larger screen is lowered to the largest that
    // fits the screen the window opens on, for this run only.
    void aRememberedZoomTooLargeIsLowered_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<double>("expected");
        QTest::newRow("large screen") << QPoint(100, 50) << 3.0;
        QTest::newRow("small screen") << QPoint(3300, 10) << 1.25;
    }
    void aRememberedZoomTooLargeIsLowered() {
        QFETCH(QPoint, place);
        QFETCH(double, expected);
        {
            ViewSettings settings(settingsFile());
            settings.setZoom(3.0);
            settings.setPlace(QString::fromStdString(std::string(kMainWindow)), place);
        }
        ViewSettings settings(settingsFile());
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
        QCOMPARE(zoom(), expected);
        const QRect screen = screenOf(s.main()->frameGeometry(), availableScreens());
        QVERIFY(screen.contains(s.main()->frameGeometry()));
        QCOMPARE(ViewSettings(settingsFile()).zoom(), 3.0);
    }

    // A settings file that cannot be read is set aside, never lost, and the
    // windows start as they do the first time.
    void aDamagedFileIsSetAside() {
        QFile damaged(settingsFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("[places\nzoom=2\n");
        damaged.close();
        ViewSettings settings(settingsFile());
        QVERIFY(!settings.setAside().isEmpty());
        QFile kept(settings.setAside());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("[places\nzoom=2\n"));
        QCOMPARE(settings.zoom(), 1.0);
        settings.setZoom(1.5);
        QCOMPARE(ViewSettings(settingsFile()).zoom(), 1.5);
    }

    // Values that are not what they should be are read as no value at all.
    void strayValuesAreIgnored() {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("zoom=huge\n[places]\nDelovar=nowhere\n");
        file.close();
        ViewSettings settings(settingsFile());
        QVERIFY(settings.setAside().isEmpty());
        QCOMPARE(settings.zoom(), 1.0);
        QVERIFY(!settings.place(QStringLiteral("Delovar")));
        settings.setZoom(2.2);
        QCOMPARE(settings.zoom(), 2.0);  // the nearest step
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::ZoomTest)
#include "zoom_test.moc"
