// The message and input boxes open centred over the window they belong to,
// never off screen, and wide enough for the title bar to show their title.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "qt/box_placement.h"
#include "qt/boxes.h"
#include "qt/looks.h"

namespace delovar::qt::testing {
using MakeBox = std::function<std::unique_ptr<QDialog>(const QString& title, const QWidget* owner)>;
}  // namespace delovar::qt::testing

// Registers the box-making function type with Qt's meta-type system, so a QTest data column can
// hold it and QFETCH can copy it back out.
Q_DECLARE_METATYPE(delovar::qt::testing::MakeBox)

namespace delovar::qt::testing {

class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Styles the whole application once, before any row runs, so every box is built and measured
    // under the same looks.
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }

    // Each row pairs a box maker with a title and an owner position. The owner is 420 by 300, so
    // at (600, 450) its frame reaches past x 1020 and y 750, which pushes the centred box towards
    // the screen's edge on smaller screens.
    void boxesOpenOverTheirWindowWideEnoughForTheTitle_data() {
        QTest::addColumn<MakeBox>("make");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("ownerAt");
        // The lambdas fix each box's text, so only the title changes between rows.
        const MakeBox message = [](const QString& title, const QWidget* owner) {
            return messageBox(title, QStringLiteral("Нет"), owner);
        };
        const MakeBox input = [](const QString& title, const QWidget* owner) {
            return inputBox(title, QStringLiteral("Имя?"), QString(), owner);
        };
        const QString longTitle = QStringLiteral("Недостаточно наличных денег для этой покупки");
        QTest::newRow("message, long title") << message << longTitle << QPoint(150, 120);
        QTest::newRow("message, short title") << message << QStringLiteral("Нет") << QPoint(150, 120);
        QTest::newRow("input, long title") << input << longTitle << QPoint(150, 120);
        QTest::newRow("message, window at the edge") << message << longTitle << QPoint(600, 450);
    }
    void boxesOpenOverTheirWindowWideEnoughForTheTitle() {
        QFETCH(MakeBox, make);
        QFETCH(QString, title);
        QFETCH(QPoint, ownerAt);
        QWidget owner;
        owner.setGeometry(QRect(ownerAt, QSize(420, 300)));
        owner.show();
        // Waiting until the owner is exposed lets its frameGeometry settle before the box is
        // placed from it.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const auto box = make(title, &owner);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // frameGeometry includes the title bar and borders, the whole rectangle that must fit on
        // screen.
        const QRect at = box->frameGeometry();
        // availableGeometry leaves out the areas the desktop reserves, so the box must fit in what
        // is left.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // As wide as the title asks, unless the screen is narrower.
        QVERIFY2(box->width() >= std::min(titleBarWidth(title), screen.width() - kFrameRoom),
                 qPrintable(QString::number(box->width())));
        // The whole frame must lie inside the available screen, not just the client area.
        QVERIFY(screen.contains(at));
        // Centred where the screen lets it be.
        const QPoint wanted = owner.frameGeometry().center() - QPoint(at.width() / 2, at.height() / 2);
        // The expected corner is the owner's centre minus half the box, clamped so the box stays
        // on screen; right() + 1 is used because QRect::right() is left + width - 1. For a screen
        // 1024 wide, a box 500 wide and a wanted x of 700, x clamps to 524.
        const QPoint centred(std::clamp(wanted.x(), screen.left(), screen.right() + 1 - at.width()),
                             std::clamp(wanted.y(), screen.top(), screen.bottom() + 1 - at.height()));
        // A Manhattan slack of two pixels absorbs small offsets, such as from halving odd widths
        // and heights.
        QVERIFY2((at.topLeft() - centred).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }

    // A longer title asks for more room.
    void theTitlesWidthGrowsWithTheTitle() {
        QVERIFY(titleBarWidth(QStringLiteral("Недостаточно денег")) > titleBarWidth(QStringLiteral("Нет")));
        // The title-bar width is larger than the bare advance of the text in the sub-window title
        // font, so it counts room beyond the letters.
        QVERIFY(titleBarWidth(QStringLiteral("Нет")) >
                QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(QStringLiteral("Нет")));
    }
};

}  // namespace delovar::qt::testing

// QTEST_MAIN builds a QApplication, which the windows and the cast in initTestCase need.
QTEST_MAIN(delovar::qt::testing::BoxesTest)
#include "boxes_test.moc"
