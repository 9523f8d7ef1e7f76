// The casino moves before it tells: the wheel stops on the number the rules
// drew, the reels on the faces they drew, before the result's message; a
// click or a key skips to the end, and with the animations off nothing moves.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "casino/chips.h"
#include "qt/casino_stage.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

const casino::Casino& casinoOf(const Session& s) {
    return std::any_cast<const casino::Casino&>(s.game.findWindow("kazino")->locals);
}

// The face each reel shows in the casino window's model.
CasinoStage::Faces facesShown(const Session& s) {
    const WindowModel& casino = *s.game.findWindow("kazino");
    CasinoStage::Faces faces{};
    for (int reel = 0; reel < 3; ++reel) {
        const std::string n = std::to_string(reel + 1);
        faces[static_cast<std::size_t>(reel)] = casino["picul" + n].visible ? 0 : casino["picnorm" + n].visible ? 1 : 2;
    }
    return faces;
}

// A player with the secret name's million.
const std::vector<std::optional<QString>> kRich = {QStringLiteral("%%%"), QStringLiteral("30")};

// In the casino with a hundred chips, field 1 marked.
void enterWithChips(Session& s) {
    s.click(kMainWindow, "cmdkazino");
    s.click("payvhod", "cmdpay");
    s.click("kazino", "Command6");
    s.click("kazino", "cmds1");
}

// Runs `look` while the click's motion is under way, from inside its wait.
void whileMoving(int afterMs, std::function<void()> look) { QTimer::singleShot(afterMs, std::move(look)); }

}  // namespace

class CasinoMotionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // Let run, the wheel turns about a second before the message, and the
    // ball lies in the pocket of the number the rules drew.
    void theWheelStopsOnTheDrawnNumber() {
        Session s(kRich);
        s.frontEnd.setAnimations(true);
        enterWithChips(s);
        const std::size_t boxesBefore = s.boxes.seen.size();
        bool sawItMove = false;
        whileMoving(300, [&] {
            CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
            sawItMove = stage && stage->moving() && stage->progress() > 0 && stage->progress() < 1 &&
                        s.boxes.seen.size() == boxesBefore;  // no message yet
        });
        QElapsedTimer clock;
        clock.start();
        s.click("kazino", "cmdgo");
        QVERIFY(clock.elapsed() >= CasinoStage::kMilliseconds);
        QVERIFY(sawItMove);
        CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
        QVERIFY(stage && !stage->moving());
        QCOMPARE(stage->wheelNumber(), std::optional<int>(casinoOf(s).drawnNumber));
        QCOMPARE(s.boxes.seen.size(), boxesBefore + 1);
        const QString title = s.boxes.seen.back().title;
        QCOMPARE(title, casinoOf(s).drawnNumber == 1 ? QStringLiteral("Выигрыш") : QStringLiteral("Проигрыш"));
    }

    // A click on the moving wheel, or a key, ends the motion at once, on the same number.
    void aClickOrAKeySkipsToTheEnd_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("key") << true;
    }
    void aClickOrAKeySkipsToTheEnd() {
        QFETCH(bool, byKey);
        Session s(kRich);
        s.frontEnd.setAnimations(true);
        enterWithChips(s);
        whileMoving(50, [&] {
            CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
            QVERIFY(stage && stage->moving());
            if (byKey)
                QTest::keyClick(stage, Qt::Key_Space);
            else
                QTest::mouseClick(stage, Qt::LeftButton, {}, s.window("kazino")->control("cmds5")->geometry().center());
        });
        QElapsedTimer clock;
        clock.start();
        s.click("kazino", "cmdgo");
        QVERIFY(clock.elapsed() < CasinoStage::kMilliseconds / 2);
        CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
        QCOMPARE(stage->wheelNumber(), std::optional<int>(casinoOf(s).drawnNumber));
        QCOMPARE(casinoOf(s).marked[5], std::int16_t{0});  // the skipping click marked nothing
        QCOMPARE(casinoOf(s).bets, std::int16_t{0});
    }

    // The reels roll to the faces the pull drew, and they go on rolling
    // after the first has stopped.
    void theReelsStopOnTheDrawnFaces() {
        Session s(kRich);
        s.frontEnd.setAnimations(true);
        enterWithChips(s);
        for (int pull = 0; pull < 3; ++pull) {
            std::optional<CasinoStage::Faces> rolling;
            bool stillRolling = false;
            whileMoving(30, [&] {
                CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
                if (!stage || !stage->moving()) return;
                rolling = stage->reels();
                stage->setProgress(0.6);  // past the first reel's stop
                stillRolling = stage->moving() && stage->reels();
                stage->skip();
            });
            s.click("kazino", "cmdgoloh");
            QVERIFY(rolling);
            QVERIFY(stillRolling);
            QCOMPARE(*rolling, facesShown(s));
            QVERIFY(!s.window("kazino")->findChild<CasinoStage*>()->reels());  // the pictures show them now
        }
    }

    // The motion shows the values written into the casino window's model,
    // whatever wrote them (here no draw at all), and the box waits for it.
    void theMotionShowsTheModelsValuesBeforeTheBox() {
        Session s(kRich);
        s.frontEnd.setAnimations(true);
        s.click(kMainWindow, "cmdkazino");
        s.click("payvhod", "cmdpay");
        const std::size_t boxesBefore = s.boxes.seen.size();
        std::optional<int> wheel;
        std::optional<CasinoStage::Faces> reels;
        bool boxShownWhileMoving = true;
        whileMoving(50, [&] {
            CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
            if (!stage || !stage->moving()) return;
            wheel = stage->wheelNumber();
            reels = stage->reels();
            boxShownWhileMoving = s.boxes.seen.size() != boxesBefore;
            stage->skip();
        });
        const CasinoStage::Faces faces = {2, 0, 1};
        s.game.act([&](Game& g) {
            g.setDrawnValue(kCasinoWindow, kWheelPicture, 7);
            for (std::size_t reel = 0; reel < faces.size(); ++reel)
                g.setDrawnValue(kCasinoWindow, kReelControls[reel], faces[reel]);
            g.message("Выигрыш", "Поздравляю, вы выиграли");
        });
        QCOMPARE(wheel, std::optional<int>(7));
        QVERIFY(reels == faces);
        QVERIFY(!boxShownWhileMoving);
        QCOMPARE(s.boxes.seen.size(), boxesBefore + 1);
    }

    // Nothing moves when nothing was drawn, nor with the animations off.
    void nothingMovesWithoutADrawOrWithTheAnimationsOff() {
        Session s(kRich);
        s.frontEnd.setAnimations(true);
        s.click(kMainWindow, "cmdkazino");
        s.click("payvhod", "cmdpay");
        s.click("kazino", "cmdgo");     // no stakes: "Сделайте свои ставки"
        s.click("kazino", "cmdgoloh");  // no chips: "Нет фишек"
        QCOMPARE(s.boxes.seen.back().text, QStringLiteral("Нет фишек"));
        CasinoStage* stage = s.window("kazino")->findChild<CasinoStage*>();
        QVERIFY(!stage || (!stage->moving() && !stage->wheelNumber()));

        s.frontEnd.setAnimations(false);
        s.click("kazino", "Command6");
        s.click("kazino", "cmds1");
        QElapsedTimer clock;
        clock.start();
        s.click("kazino", "cmdgo");
        s.click("kazino", "cmdgoloh");
        QVERIFY(clock.elapsed() < CasinoStage::kMilliseconds / 2);
        stage = s.window("kazino")->findChild<CasinoStage*>();
        QVERIFY(!stage || !stage->isVisible());
    }

    // The "Анимация" item switches the motion off and on.
    void theMenuItemSwitchesIt() {
        Session s;
        s.frontEnd.setAnimations(true);
        QAction* item = s.main()->menuAction("mnuanimation");
        QVERIFY(item->isCheckable() && item->isChecked());
        item->trigger();
        QVERIFY(!s.frontEnd.animations());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(s.frontEnd.animations());
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::CasinoMotionTest)
#include "casino_motion_test.moc"
