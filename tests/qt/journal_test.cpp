// The journal's windows as a player meets them: the "Журнал" menu and its
// keys, the journal's tabs following the game, the records window marking
// the game just ended and opening beside the game-over window, the journal's
// size remembered, and the charts on hard histories.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <limits>
#include <memory>

#include "chart_faults.h"
#include "qt/charts/chart_image.h"
#include "qt/charts/line_chart.h"
#include "qt/journal_charts.h"
#include "qt/journal_views.h"
#include "qt/looks.h"
#include "qt/view_settings.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

JournalView* journalView(const Session& s) {
    FormWindow* window = s.window(kJournalWindow);
    return window ? window->findChild<JournalView*>() : nullptr;
}

RecordsView* recordsView(const Session& s) {
    FormWindow* window = s.window(kRecordsWindow);
    return window ? window->findChild<RecordsView*>() : nullptr;
}

void endSeason(Session& s) {
    s.click(kMainWindow, "cmdendturn");
    s.click("et", "cmdok");
    Session::settle();
}

// A history of `seasons` entries whose net worth and cash follow `worth`.
std::vector<HistoryEntry> history(int seasons, const std::function<std::int32_t(int)>& worth) {
    std::vector<HistoryEntry> list;
    GameState s;
    s.year = 1999;
    s.seasonNumber = 1;
    s.seasonName = "Весна";
    for (int i = 0; i < seasons; ++i) {
        s.netWorth = s.cash = worth(i);
        s.loan = i % 7 == 0 ? std::numeric_limits<std::int32_t>::max() - i : 0;
        s.rank = static_cast<std::int16_t>(i / 40);
        for (auto& c : s.companies) c.buyPrice = worth(i) / 3;
        list.push_back(historyEntry(s));
        if (++s.seasonNumber == 5) {
            s.seasonNumber = 1;
            ++s.year;
        }
    }
    return list;
}

}  // namespace

class JournalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // "Журнал" stands between "Игра" and "Вид", its items open their windows.
    void theMenuStandsBetweenGameAndView() {
        Session s;
        QStringList titles;
        for (QAction* menu : s.main()->menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"&Игра", "&Журнал", "&Вид", "&Справка"}));
        QCOMPARE(s.main()->menuAction("mnujournal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(s.main()->menuAction("mnurecords")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    }

    void itemsAndKeysOpenTheWindows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("journal by its item") << "mnujournal" << 0 << "journal";
        QTest::newRow("journal by Ctrl+J") << "" << int(Qt::Key_J) << "journal";
        QTest::newRow("records by its item") << "mnurecords" << 0 << "records";
        QTest::newRow("records by Ctrl+R") << "" << int(Qt::Key_R) << "records";
    }
    void itemsAndKeysOpenTheWindows() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(QString, window);
        Session s;
        if (item.isEmpty()) {
            activate(s.main());
            QTest::keyClick(s.main(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        } else {
            s.main()->menuAction(item.toStdString())->trigger();
        }
        FormWindow* shown = s.window(window.toStdString());
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        QVERIFY(window == "journal" ? journalView(s) != nullptr : recordsView(s) != nullptr);
        // Modeless: the game goes on under it.
        endSeason(s);
        QCOMPARE(s.game.state().seasonNumber, 2);
        // The close box closes it.
        shown->close();
        Session::settle();
        QVERIFY(!s.window(window.toStdString()));
        QVERIFY(!s.game.findWindow(window.toStdString()));
    }

    // The tabs show the game as it goes: a point a season, the season's
    // money and news among the events.
    void theJournalFollowsTheGame() {
        Session s;
        s.click(kMainWindow, "cmdraboci");
        s.click(kMainWindow, "cmdbar");
        s.main()->menuAction("mnujournal")->trigger();
        JournalView* view = journalView(s);
        QVERIFY(view);
        QCOMPARE(view->count(), 4);
        QCOMPARE(view->tabText(0), QStringLiteral("&Состояние"));
        QCOMPARE(view->fortune()->data().points.size(), std::size_t{1});
        endSeason(s);
        endSeason(s);
        QCOMPARE(view->fortune()->data().points.size(), std::size_t{3});
        QCOMPARE(view->fortune()->data().series[1].values.back(), std::int64_t{s.game.state().cash});
        QCOMPARE(view->prices()->data().series.size(), std::size_t{10});
        QCOMPARE(view->prices()->data().series[0].values.back(), std::int64_t{s.game.state().companies[0].buyPrice});
        const QString events = view->events()->toPlainText();
        QVERIFY2(events.contains(QStringLiteral("Доход от дел: +")), qPrintable(events));
        QVERIFY2(events.contains(QStringLiteral("Зарплаты и содержание: −")), qPrintable(events));
        QVERIFY2(events.indexOf(QStringLiteral("Осень 1999")) < events.indexOf(QStringLiteral("Лето 1999")),
                 "latest first");
        // A new game starts a new history.
        s.click(kMainWindow, "cmdnew");
        Session::settle();
        QCOMPARE(view->fortune()->data().points.size(), std::size_t{1});
    }

    // With a data folder the records open by themselves beside the game-over
    // window; the game just ended is marked, the games counted.
    void recordsOpenBesideTheGameOverWindow() {
        QTemporaryDir dir;
        const auto opened = openFolder(dir);
        QVERIFY(opened);
        const DataFolder& data = *opened;
        Session s(data);
        // A season on: a game that ends in its first spring is not recorded.
        s.click(kMainWindow, "cmdendturn");
        s.click("et", "cmdok");
        Session::settle();
        s.boxes.queue(QStringLiteral("Да"));
        s.click(kMainWindow, "cmdexit");
        Session::settle();
        FormWindow* records = s.window(kRecordsWindow);
        FormWindow* gameOver = s.window(kGameOverWindow);
        QVERIFY(records && gameOver);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(records->frameGeometry()));
        QTableWidget* table = recordsView(s)->table();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Иван"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("▶ 1"));
        QVERIFY(table->item(0, 1)->font().bold());
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("выход"));
        QCOMPARE(recordsView(s)->counts()->text(), QStringLiteral("Сыграно игр: 1, выиграно: 0."));

        // The next game's end: the better game stays first, the new one is marked.
        s.click(kGameOverWindow, "cmdnew");
        s.click(kMainWindow, "cmdendturn");
        s.click("et", "cmdok");
        Session::settle();
        s.game.state().netWorth = 1;  // a poorer game than the first
        s.boxes.queue(QStringLiteral("Да"));
        s.click(kMainWindow, "cmdexit");
        Session::settle();
        table = recordsView(s)->table();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
        QVERIFY(!table->item(0, 1)->font().bold());
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("▶ 2"));
        s.click(kGameOverWindow, "cmdexit");
    }

    // The rank is named by the ladder's step; a long name is cut short in its
    // column with its whole self in the tooltip.
    void recordsNameTheRankAndHoldLongNames() {
        Journal journal;
        RecordTable table;
        const QString longName = QString(QStringLiteral("Константин ")).repeated(12).trimmed();
        const std::vector<std::pair<QString, int>> games = {
            {QStringLiteral("Иван"), 0}, {longName, 5}, {QStringLiteral("Пётр"), 3}, {QStringLiteral("Чужой"), 42}};
        for (std::size_t i = 0; i < games.size(); ++i)
            addRecord(table, Record{games[i].first.toStdString(), 20, 30, 2001, "Весна",
                                    static_cast<std::int32_t>(1000 - i), games[i].second, "exit"});
        journal.keepRecordsIn({}, table);
        RecordsView view;
        view.resize(640, 300);
        view.show(journal);
        view.QWidget::show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTableWidget* shown = view.table();
        const std::vector<QString> ranks = {QStringLiteral("Обычный человек"), QStringLiteral("Деловар"),
                                            QStringLiteral("Перекупщик"), QStringLiteral("42")};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(shown->item(row, 6)->text(), ranks[static_cast<std::size_t>(row)]);
            QCOMPARE(shown->item(row, 1)->toolTip(), games[static_cast<std::size_t>(row)].first);
        }
        // The rank's column shows its longest name whole; the long name is cut.
        const QFontMetrics metrics(shown->font());
        QVERIFY(shown->columnWidth(6) >= metrics.horizontalAdvance(ranks[0]));
        QVERIFY(shown->columnWidth(1) < metrics.horizontalAdvance(longName));
        QVERIFY(shown->columnViewportPosition(7) + shown->columnWidth(7) <= shown->viewport()->width());
    }

    // At the least size the journal may be given, every chart keeps the room
    // its legend and a readable plot need.
    void theJournalsChartsStayReadableAtItsLeastSize() {
        Session s;
        endSeason(s);
        s.main()->menuAction("mnujournal")->trigger();
        FormWindow* journal = s.window(kJournalWindow);
        JournalView* view = journalView(s);
        journal->resize(journal->minimumSize());
        QCOMPARE(journal->size(), journal->minimumSize());
        for (int tab = 0; tab < view->count(); ++tab) {
            view->setCurrentIndex(tab);
            Session::settle();
            for (LineChart* chart : {view->fortune(), view->prices(), view->stakes()}) {
                if (!chart->isVisible()) continue;
                QVERIFY2(chart->width() >= chart->minimumSizeHint().width() &&
                             chart->height() >= chart->minimumSizeHint().height(),
                         qPrintable(chart->objectName()));
            }
        }
        journal->close();
    }

    // The journal may be sized, and opens again at the size it was left at.
    void theJournalsSizeIsRemembered() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("windows.ini"));
        QSize left;
        {
            ViewSettings settings(file);
            Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
            s.main()->menuAction("mnujournal")->trigger();
            FormWindow* journal = s.window(kJournalWindow);
            QVERIFY(journal->maximumSize().width() > journal->width());
            journal->resize(journal->size() - QSize(60, 0));  // the test screen is no wider
            left = journal->size();
            QCOMPARE(journalView(s)->size(), journal->client()->size());
            QCOMPARE(journal->client()->size(), left);
            journal->close();
            Session::settle();
        }
        ViewSettings settings(file);
        Session s({QStringLiteral("Иван"), QStringLiteral("30")}, {}, &settings);
        s.main()->menuAction("mnujournal")->trigger();
        QCOMPARE(s.window(kJournalWindow)->size(), left);
    }

    // Hard histories: nothing clipped or overlapping at the journal's sizes,
    // and every chart drawn at 1× and 2×.
    void chartsOnHardHistories_data() {
        QTest::addColumn<int>("seasons");
        QTest::addColumn<int>("worthKind");
        QTest::newRow("one entry") << 1 << 0;
        QTest::newRow("negative net worth") << 12 << 1;
        QTest::newRow("near 2^31") << 20 << 2;
        QTest::newRow("400 seasons") << 400 << 3;
    }
    void chartsOnHardHistories() {
        QFETCH(int, seasons);
        QFETCH(int, worthKind);
        const std::function<std::int32_t(int)> worths[] = {
            [](int) { return 100000; },
            [](int i) { return -50000 + 7000 * i; },
            [](int i) { return std::numeric_limits<std::int32_t>::max() - i; },
            [](int i) { return (i % 9 - 4) * 250000 * (i % 3); },
        };
        const auto entries = history(seasons, worths[worthKind]);
        for (const ChartData& data : {fortuneChart(entries), pricesChart(entries), stakesChart(entries)}) {
            QCOMPARE(data.points.size(), static_cast<std::size_t>(seasons));
            LineChart chart;
            chart.setData(data);
            for (const QSize size : {QSize(400, 280), QSize(800, 560), QSize(1600, 1000)}) {
                chart.resize(size);
                const QString fault = layoutFault(chart.data(), {}, chart.chartLayout());
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = chartImage(data, QSize(800, 560), ratio);
                QCOMPARE(image.size(), QSize(800, 560) * ratio);
            }
        }
        // The rank's changes are marked.
        QCOMPARE(fortuneChart(entries).marks.size(), static_cast<std::size_t>((seasons - 1) / 40));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::JournalTest)
#include "journal_test.moc"
