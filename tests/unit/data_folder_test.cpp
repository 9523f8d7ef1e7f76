// The player's data folder: made when missing, held by one copy of the
// program at a time, and the game kept there at every rest, resumed at the
// next start, forgotten at game over, and never lost without a word.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "forms/names.h"
#include "persist/data_folder.h"
#include "tests/unit/game_fixture.h"
#include "tests/unit/temporary_folder.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::readFile;
using testing::TemporaryFolder;
using testing::writeFile;

// DataFolder::open yields either a reason string or the opened folder; on a reason this records a
// test failure with it and returns null, so callers can ASSERT_TRUE on the result.
std::unique_ptr<DataFolder> openFolder(const std::string& path) {
    auto opened = DataFolder::open(path);
    if (const auto* why = std::get_if<std::string>(&opened)) ADD_FAILURE() << *why;
    return std::holds_alternative<std::string>(opened) ? nullptr
                                                       : std::move(std::get<std::unique_ptr<DataFolder>>(opened));
}

// Whether `holds` comes true within a second: the kept game is written
// beside the game, not within the click.
bool soon(const std::function<bool()>& holds) {
    // Polls up to a thousand times a millisecond apart, then checks once more, so a write landing
    // during the last sleep still counts; the result is false only when the condition never held.
    for (int i = 0; i < 1000; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return holds();
}

// One run of the program on the data folder.
struct ProgramRun {
    // The fixture keeps the folder's address, so the DataFolder must outlive the run.
    explicit ProgramRun(const DataFolder& folder) : play(&folder) {}

    // The program's start with the answers a new game needs; what it showed.
    Lines start(std::string name = "Иван", std::string age = "30") {
        // The start asks for a name and then an age, so both answers are queued before
        // startProgram; clearing lines first returns only what the start showed.
        play.answer(std::move(name));
        play.answer(std::move(age));
        play.lines.clear();
        play.game.startProgram();
        return play.lines;
    }

    testing::GameFixture play;
};

TEST(DataFolder, IsMadeWhenMissingAndHeldByOneCopyAtATime) {
    TemporaryFolder temporary;
    const std::string path = temporary / "deep/delovar";
    auto first = openFolder(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::is_directory(first->saves()));
    EXPECT_TRUE(first->keepsGames());

    // A second open of a held folder still succeeds; it only loses the right to keep games.
    auto second = openFolder(path);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->keepsGames()) << "the first copy holds the folder";
    second.reset();
    // Both copies are let go before the third opens, so the third finds no holder.
    first.reset();
    auto third = openFolder(path);
    EXPECT_TRUE(third->keepsGames()) << "the lock goes with the copy that held it";
}

TEST(DataFolder, ThatCannotBeMadeSaysWhy) {
    TemporaryFolder temporary;
    writeFile(temporary / "file", "");
    // A regular file in the path means no folder can be made under it.
    const auto opened = DataFolder::open(temporary / "file/delovar");
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_NE(std::get<std::string>(opened).find("не удалось создать папку"), std::string::npos);
}

// A link planted as the lock is not followed: the folder is refused and the
// file it points to is never made.
TEST(DataFolder, WhoseLockIsASymbolicLinkIsRefused) {
    TemporaryFolder temporary;
    fs::create_directories(temporary.path() / "data");
    fs::create_symlink(temporary / "elsewhere", temporary / "data/lock");
    const auto opened = DataFolder::open(temporary / "data");
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_NE(std::get<std::string>(opened).find("это символическая ссылка"), std::string::npos)
        << std::get<std::string>(opened);
    // Nothing was created at the link's target.
    EXPECT_FALSE(fs::exists(temporary / "elsewhere"));
}

TEST(DataFolder, WithAnEmptyNameIsRefused) {
    const auto opened = DataFolder::open("");
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_EQ(std::get<std::string>(opened), "папка данных не указана");
}

TEST(DataFolder, ItsHolderRemovesWhatAWriteCutShortLeft) {
    TemporaryFolder temporary;
    fs::create_directories(temporary.path() / "saves");
    // Leftovers are a known prefix with a six-character tail of letters and digits; the kept list
    // holds near misses, with tails of five or seven characters or with a hyphen, which must
    // survive.
    const std::vector<std::string> leftovers = {".delovar-kept-game-a1B2c3", ".delovar-recent-files-XyZ123"};
    // The player's own files, however like a temporary one they look.
    const std::vector<std::string> kept = {"kept-game",
                                           "damaged-kept-game-1",
                                           "kept-game.old",
                                           "kept-game.backup",
                                           "recent-files.mycopy",
                                           "saves/игра.kpx",
                                           ".delovar-kept-game-a1B2c",
                                           ".delovar-kept-game-a1B2c34",
                                           ".delovar-kept-game-a1-2c3"};
    for (const auto& name : leftovers) writeFile(temporary / name, "half");
    for (const auto& name : kept) writeFile(temporary / name, "whole");
    {
        auto holder = openFolder(temporary.path());
        auto second = openFolder(temporary.path());
        // Checked while both copies are open; the player's files are checked after both are
        // closed, so neither opening nor closing touched them.
        for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(temporary / name)) << name;
    }
    for (const auto& name : kept) EXPECT_EQ(readFile(temporary / name), "whole") << name;
}

TEST(Keeping, IsResumedAtTheNextStartAsItWasLeft) {
    TemporaryFolder temporary;
    auto folder = openFolder(temporary.path());
    GameInProgress left;
    {
        ProgramRun run(*folder);
        run.play.start();
        for (const char* control : {"cmdraboci", "cmdbar", "chkcar", "vmdhelp2"}) run.play.click(control);
        left = run.play.game.inProgress();
        // Closing the main window at the player's request ends the program; the help2 window
        // opened by the clicks is part of what is kept.
        EXPECT_EQ(run.play.game.closeByPlayer(kMainWindow), Reach::Taken);
        EXPECT_TRUE(run.play.game.ended());
        EXPECT_EQ(run.play.lines, (Lines{"open help2", "exit"}));
    }
    ProgramRun next(*folder);
    // No answers are queued: a resumed game asks nothing, and the output shows main and help2
    // reopened.
    next.play.game.startProgram();
    EXPECT_EQ(next.play.lines, (Lines{"open Delovar", "open help2"}));
    // The resumed state differs from the one left only in its restarted flag.
    left.state.restarted = true;
    EXPECT_EQ(next.play.game.inProgress(), left);
}

TEST(Keeping, IsForgottenWhenTheGameIsOver) {
    TemporaryFolder temporary;
    auto folder = openFolder(temporary.path());
    ProgramRun run(*folder);
    run.play.start();
    // The kept game is written apart from the click, so each check polls with soon.
    const auto kept = [&] { return fs::exists(folder->keptGame()); };
    ASSERT_TRUE(soon(kept)) << "kept from the start on";
    // cmdexit ends the game and its kept file goes with it; starting a new game from the gameover
    // window writes one again.
    run.play.click("cmdexit");
    EXPECT_TRUE(soon([&] { return !kept(); }));
    run.play.click("gameover", "cmdnew");
    EXPECT_TRUE(soon(kept)) << "the new game is kept";
}

TEST(Keeping, ThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    TemporaryFolder temporary;
    auto folder = openFolder(temporary.path());
    // An earlier damaged file already takes the first name, so the unreadable one must go to the
    // -2 name and leave the older one untouched.
    writeFile(folder->file("damaged-kept-game-1"), "an older one");
    writeFile(folder->keptGame(), "not a game");
    ProgramRun run(*folder);
    const Lines shown = run.start();
    const std::string aside = folder->file("damaged-kept-game-2");
    // The first of the four lines is the message naming the new file, and the last opens the main
    // window of a fresh game under the queued name.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0],
              testing::message("Игра не восстановлена",
                               "Отложенную игру не удалось прочитать (файл неполон). Файл сохранён под именем «" +
                                   aside + "». Начинается новая игра."));
    EXPECT_EQ(shown[3], "open Delovar");
    EXPECT_EQ(readFile(aside), "not a game");
    EXPECT_EQ(readFile(folder->file("damaged-kept-game-1")), "an older one");
    EXPECT_EQ(run.play.state().name, "Иван") << "a new game was started";
}

TEST(Keeping, ASecondCopyKeepsNothingAndSaysSo) {
    TemporaryFolder temporary;
    auto first = openFolder(temporary.path());
    ProgramRun firstRun(*first);
    firstRun.play.start();
    firstRun.play.click("cmdraboci");
    // Waits until the first copy's kept game records the click, then takes it as the baseline the
    // second copy must not change.
    ASSERT_TRUE(soon([&] { return readFile(first->keptGame()).find("state rabocii 1\n") != std::string::npos; }));
    const std::string kept = readFile(first->keptGame());

    auto second = openFolder(temporary.path());
    ProgramRun secondRun(*second);
    const Lines shown = secondRun.start("Пётр", "40");
    ASSERT_FALSE(shown.empty());
    // The second copy warns first and then plays a game of its own with its own answers.
    EXPECT_TRUE(shown[0].starts_with("message \"Деловар уже открыт\"")) << shown[0];
    EXPECT_EQ(secondRun.play.state().name, "Пётр") << "a game of its own, not the first copy's";
    secondRun.play.click("cmdbar");
    // Since the second copy keeps nothing, closing its main window leads to the gameover window
    // instead of ending the program.
    EXPECT_EQ(secondRun.play.game.closeByPlayer(kMainWindow), Reach::Taken);
    EXPECT_TRUE(secondRun.play.game.findWindow("gameover")) << "closing it leaves the game as \"Выход\" does";
    EXPECT_EQ(readFile(first->keptGame()), kept) << "the first copy's kept game is untouched";
}

TEST(Keeping, AFailedWriteIsToldAndTheCloseBoxThenKeepsTheWindowOpen) {
    TemporaryFolder temporary;
    auto folder = openFolder(temporary.path());
    ProgramRun run(*folder);
    run.start();
    ASSERT_TRUE(soon([&] { return fs::exists(folder->keptGame()); }));
    fs::remove(folder->keptGame());
    // A folder standing where the kept file goes makes every write of it fail.
    fs::create_directories(folder->keptGame() + "/in-the-way");  // a folder where the file goes
    run.play.click("cmdraboci");

    run.play.lines.clear();
    // The close is taken but, the game not being kept, it is answered with a warning and the
    // window stays; the program does not end.
    EXPECT_EQ(run.play.game.closeByPlayer(kMainWindow), Reach::Taken);
    ASSERT_EQ(run.play.lines.size(), 1u);
    EXPECT_TRUE(run.play.lines[0].starts_with("message \"Игра не сохраняется\"")) << run.play.lines[0];
    EXPECT_NE(run.play.lines[0].find("Окно не закрыто"), std::string::npos);
    EXPECT_FALSE(run.play.game.ended());

    // Further clicks still fail to write but show nothing.
    EXPECT_EQ(run.play.click("cmdraboci"), Lines{}) << "told once";
    EXPECT_EQ(run.play.click("cmdraboci"), Lines{});

    // With the folder gone the close writes the game and exits; the kept file records all three
    // cmdraboci clicks, those after the failure included.
    fs::remove_all(folder->keptGame());
    run.play.lines.clear();
    run.play.game.closeByPlayer(kMainWindow);
    EXPECT_TRUE(run.play.game.ended());
    EXPECT_EQ(run.play.lines, Lines{"exit"});
    EXPECT_NE(readFile(folder->keptGame()).find("state rabocii 3\n"), std::string::npos);
}

}  // namespace
}  // namespace delovar
