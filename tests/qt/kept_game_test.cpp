// The player's data folder in the windows: the close box and the desktop's
// logout keep the game, the next start shows it as it was left, and the
// save and load boxes know the folder's saved games.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qt/data_location.h"
#include "qt/file_name_box.h"
#include "qt/keeping_thread.h"
#include "qt/looks.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

// The desktop's logout as the session manager announces it. Qt makes its
// session manager itself; the game's handler never looks at it.
void logOut() {
    alignas(QSessionManager) static unsigned char unused[sizeof(QSessionManager)];
    emit qGuiApp->commitDataRequest(*reinterpret_cast<QSessionManager*>(unused));
}

// Notes what it is asked to keep, each keeping held until the test lets it
// go; the rest of a storage it has not.
class HeldStorage : public Storage {
public:
    void keepGame(KeptGameText text) const override { note(text.joined()); }
    void forgetKeptGame() const override { note("forgotten"); }
    std::optional<std::string> keepingFailure() const override { return std::nullopt; }

    // Lets the keepings go, until the next hold().
    void release() {
        {
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    void hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    // Waits until a keeping has begun, and is being held.
    void waitForAKeeping() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_; });
    }
    std::vector<std::string> kept() const {
        const std::lock_guard lock(mutex_);
        return kept_;
    }

    bool keepsGames() const override { return true; }
    std::string keptGameName() const override { return "kept"; }
    bool hasKeptGame() const override { return false; }
    std::variant<std::string, StorageFailure> readKeptGame() const override { return StorageFailure{"none"}; }
    std::variant<std::string, StorageFailure> setKeptGameAside() const override { return StorageFailure{"none"}; }
    RecordsOutcome readRecords() const override { return {}; }
    RecordsOutcome addRecord(const Record&) const override { return {}; }
    std::variant<std::string, NoFileNamed> savedGameName(std::string_view) const override {
        return NoFileNamed{"none"};
    }
    std::optional<std::string> writeSavedGame(const std::string&, const std::string&) const override { return "none"; }
    std::variant<std::string, StorageFailure> readSavedGame(const std::string&) const override {
        return StorageFailure{"none"};
    }

private:
    void note(std::string what) const {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        waiting_ = false;
        kept_.push_back(std::move(what));
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool held_ = true;
    mutable bool waiting_ = false;
    mutable std::vector<std::string> kept_;
};

KeptGameText keptText(const char* text) { return {std::make_shared<const std::string>("game "), text}; }

}  // namespace

class KeptGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // The desktop keeps its game on a thread of its own: a text asked for
    // while another is being written waits, and gives way to a newer one;
    // finishing waits for the last, and so does the end of the thread.
    void theKeepingThreadKeepsTheLatestAndFinishesItsWork() {
        HeldStorage storage;
        {
            const KeepingThread thread(storage);
            thread.keepGame(keptText("1"));
            storage.waitForAKeeping();
            thread.keepGame(keptText("2"));
            thread.forgetKeptGame();
            thread.keepGame(keptText("3"));
            QVERIFY(storage.kept().empty());
            storage.release();
            thread.finishKeeping();
            QCOMPARE(storage.kept(), (std::vector<std::string>{"game 1", "game 3"}));

            storage.hold();
            thread.forgetKeptGame();
            storage.waitForAKeeping();
            thread.keepGame(keptText("4"));
            storage.release();
        }
        QCOMPARE(storage.kept(), (std::vector<std::string>{"game 1", "game 3", "forgotten", "game 4"}));
    }

    void theDataFolderIsNamedForTheGame() {
        QTemporaryDir home;
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const QString folder = playerDataFolder();
        if (before.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", before);
        QCOMPARE(folder, home.path() + QStringLiteral("/delovar"));
    }

    // The close box keeps the game and ends the program; the next start
    // shows every box, button and text as it was.
    void theCloseBoxKeepsTheGameAndTheNextStartShowsIt() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        QVERIFY(data);
        {
            Session s(*data);
            for (const char* control : {"cmdraboci", "cmdvrach", "cmdbar", "chkcar"}) s.click(kMainWindow, control);
            QVERIFY(s.main()->close() == false);
            Session::settle();
            QVERIFY(s.programEnded);
            QVERIFY(!s.window("gameover"));
            QVERIFY(!s.main());
        }
        Session s(*data, {});
        QVERIFY(s.boxes.seen.empty());  // no question
        QVERIFY(s.main() && s.main()->isVisible());
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkbar")->isChecked());
        QVERIFY(s.control<QCheckBox>(kMainWindow, "chkcar")->isChecked());
        QVERIFY(s.control<QPushButton>(kMainWindow, "cmdzdorovie")->isVisible());
        QCOMPARE(s.control<TextBox>(kMainWindow, "txtrabocii")->text(), QStringLiteral("1"));
        QVERIFY(s.game.state().restarted);
    }

    void theLogoutKeepsTheGameAndEndsTheProgram() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        {
            Session s(*data);
            s.click(kMainWindow, "cmdraboci");
            logOut();
            Session::settle();
            QVERIFY(s.programEnded);
            QVERIFY(s.game.ended());
        }
        Session s(*data, {});
        QVERIFY(s.boxes.seen.empty());
        QCOMPARE(s.game.state().workers, 1);
    }

    // A logout while a box waits: the box's handler goes no further, and the
    // game is kept as it was before the click.
    void aLogoutDuringTheSaveBoxSavesNothing() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        {
            Session s(*data);
            s.click(kMainWindow, "cmdraboci");
            s.boxes.beforeAnswer = [](QDialog* box) {
                if (qobject_cast<FileNameBox*>(box)) logOut();
                return true;
            };
            s.boxes.queue(QStringLiteral("игра"));
            s.click(kMainWindow, "cmdsave");
            QVERIFY(s.programEnded);
            QCOMPARE(s.boxes.seen.size(), std::size_t{3});  // name, age, the save box: no message after it
        }
        QVERIFY(!QFile::exists(QString::fromStdString(data->saves()) + QStringLiteral("/игра.kpx")));
        Session s(*data, {});
        QCOMPARE(s.game.state().workers, 1);
    }

    // Without a data folder the close box leaves the game as "Выход" does.
    void withoutADataFolderTheCloseBoxOpensTheGameOverWindow() {
        Session s;
        QVERIFY(!s.main()->close());
        QVERIFY(s.window("gameover"));
        QVERIFY(!s.programEnded);
    }

    // A save is told in the hint line, with where the file went, until the
    // next hint; the boxes' title, prompt and default stay as they were.
    void aSaveIsToldInTheHintLine() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        Session s(*data);
        const QString saves = QString::fromStdString(data->saves());
        // Typed, and taken with Enter.
        int turns = 0;
        s.boxes.beforeAnswer = [&turns](QDialog* box) {
            auto* fileBox = qobject_cast<FileNameBox*>(box);
            if (!fileBox || turns++ > 0) return true;
            fileBox->setAnswer(QStringLiteral("игра"));
            QTest::keyClick(fileBox->findChild<QWidget*>(QStringLiteral("name")), Qt::Key_Return);
            return false;
        };
        s.click(kMainWindow, "cmdsave");
        QCOMPARE(turns, 1);
        s.boxes.beforeAnswer = {};
        QVERIFY(QFile::exists(saves + QStringLiteral("/игра.kpx")));
        QCOMPARE(s.hintLine(), QStringLiteral("Игра сохранена в файл «%1/игра.kpx»").arg(saves));
        const SeenBox& box = s.boxes.seen.back();
        QCOMPARE(box.title, QStringLiteral("SAVE"));
        QCOMPARE(box.text, QStringLiteral("Куда?"));
        QCOMPARE(box.defaultAnswer, QStringLiteral("диск:\\имя файла"));
        QVERIFY(box.okAndCancel);

        s.boxes.queue(QString());  // OK with an empty text
        s.click(kMainWindow, "cmdsave");
        QVERIFY(s.hintLine().contains(saves + QStringLiteral("/.kpx»")));
        QVERIFY(s.hintLine().contains(QStringLiteral("скрыт")));

        QTest::mouseMove(s.main()->control("cmdload"));
        QCOMPARE(s.hintLine(), QStringLiteral("Загрузить игру"));
    }

    // The load box offers the games used lately, most recent first, then
    // the others in saves/; its button opens the file dialog in saves/.
    void theLoadBoxOffersSavedGamesAndOpensTheFileDialogInSaves() {
        QTemporaryDir dir;
        const auto data = openFolder(dir);
        const QString saves = QString::fromStdString(data->saves());
        QFile(saves + QStringLiteral("/найденная.kpx")).open(QIODevice::WriteOnly);
        Session s(*data);
        for (const char* name : {"первая", "вторая"}) {
            s.boxes.queue(QString::fromUtf8(name));
            s.click(kMainWindow, "cmdsave");
        }
        s.click(kMainWindow, "cmdraboci");

        // The button is clicked once, from an event of its own, and the box
        // is answered once its file dialog has closed.
        bool browsed = false;
        s.boxes.beforeAnswer = [&browsed](QDialog* box) {
            auto* fileBox = qobject_cast<FileNameBox*>(box);
            if (!fileBox || std::exchange(browsed, true)) return true;
            QTimer::singleShot(0, fileBox->browseButton(), &QPushButton::click);
            return false;
        };
        s.boxes.queueFile(saves + QStringLiteral("/первая.kpx"));
        s.click(kMainWindow, "cmdload");
        const SeenBox& box = s.boxes.seen.back();
        QCOMPARE(box.text, QStringLiteral("Откуда?"));
        QCOMPARE(box.defaultAnswer, QStringLiteral("диск:\\имя файла"));
        QCOMPARE(box.offered,
                 (QStringList{QStringLiteral("вторая"), QStringLiteral("первая"), QStringLiteral("найденная")}));
        QCOMPARE(s.boxes.fileDialogFolders, std::vector<QString>{saves});
        QCOMPARE(s.game.state().workers, 0);  // the game saved first came back
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::KeptGameTest)
#include "forms/names.h"
#include "kept_game_test.moc"
