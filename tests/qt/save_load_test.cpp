// Saving and loading through the real input and message boxes.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "forms/names.h"
#include "qt/file_name_box.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {

class SaveLoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    void theBoxesAskWhereAndFromWhere() {
        // The temporary folder and the save in it are removed when the test returns.
        QTemporaryDir folder;
        Session s;
        const QString name = folder.filePath(QStringLiteral("игра"));
        // The queued name goes to the next input box, the save box, which writes it with a .kpx
        // ending.
        s.boxes.queue(name);
        s.click(kMainWindow, "cmdsave");
        QVERIFY(QFile::exists(name + ".kpx"));
        s.boxes.queue(name);
        s.click(kMainWindow, "cmdload");

        // Four input boxes in all: name, age, save and load; no message means both the save and
        // the load went through.
        QCOMPARE(s.boxes.seen.size(), std::size_t{4});  // name, age, then no message
        for (std::size_t i : {2, 3}) {
            const SeenBox& box = s.boxes.seen[i];
            QCOMPARE(box.kind, SeenBox::Input);
            QCOMPARE(box.title, QStringLiteral("SAVE"));
            QCOMPARE(box.defaultAnswer, QStringLiteral("диск:\\имя файла"));
            QVERIFY(box.okAndCancel);
        }
        QCOMPARE(s.boxes.seen[2].text, QStringLiteral("Куда?"));
        QCOMPARE(s.boxes.seen[3].text, QStringLiteral("Откуда?"));
    }

    // A typed name stays as typed, though a longer one offered begins with it.
    void theLoadBoxDoesNotCompleteANameInline() {
        // A choice in the temporary folder offering two saved names, one of which begins with the
        // text typed below.
        FileChoice choice{QDir::tempPath().toStdString(), {"испорченная2", "игра"}, false};
        FileNameBox box(QStringLiteral("SAVE"), QStringLiteral("Откуда?"), QString(), choice);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* list = box.findChild<QComboBox*>(QStringLiteral("name"));
        QVERIFY(list);
        list->setFocus();
        // Letter by letter, as typed (keyClicks takes Latin letters only).
        for (const QChar letter : QStringLiteral("испорченная"))
            QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        // Each letter is sent as its own key event with Key_unknown and the letter as text; the
        // answer must not grow into the longer offered name.
        QCOMPARE(box.answer(), QStringLiteral("испорченная"));
        // Return must not accept the longer offered name either.
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(box.answer(), QStringLiteral("испорченная"));
    }

    void aLoadedDoctorShowsInTheWindow() {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("врач"));
        {
            Session before;
            // The doctor and the expenses are set straight in the state, so the save holds a
            // doctor without any clicks.
            before.game.state().staff[Doctor] = {true, 1, 1550};
            before.game.state().expenses = 1550;
            before.boxes.queue(name);
            before.click(kMainWindow, "cmdsave");
        }
        Session s;
        // Before loading, the doctor's button is hidden, so its showing afterwards comes from the
        // load.
        QVERIFY(!s.control<QPushButton>(kMainWindow, "cmdzdorovie")->isVisible());
        s.boxes.queue(name);
        s.click(kMainWindow, "cmdload");
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkvrach")->isChecked());
        QVERIFY(s.control<QPushButton>(kMainWindow, "cmdzdorovie")->isVisible());
        QVERIFY(s.control<QPushButton>(kMainWindow, "cmdhospital")->isVisible());
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtrashod")->text(), QStringLiteral("1550"));
    }

    void aMissingFileIsToldWithTheInformationIcon() {
        QTemporaryDir folder;
        Session s;
        // A name in the empty temporary folder, so no such save exists.
        s.boxes.queue(folder.filePath(QStringLiteral("нет")));
        s.click(kMainWindow, "cmdload");
        // The fourth box is the failure message that follows the load box.
        QCOMPARE(s.boxes.seen.size(), std::size_t{4});
        const SeenBox& box = s.boxes.seen[3];
        QCOMPARE(box.kind, SeenBox::Message);
        QCOMPARE(box.title, QStringLiteral("Не загружено"));
        QVERIFY(box.text.endsWith(QStringLiteral("нет.kpx»: файл не найден")));
        QCOMPARE(box.icon, QMessageBox::Information);
        // The failed load leaves the game untouched: txtall still shows the starting amount.
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtall")->text(), QStringLiteral("100000"));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::SaveLoadTest)
#include "save_load_test.moc"
