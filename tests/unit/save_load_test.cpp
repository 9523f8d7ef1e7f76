// Saving and loading through the main window's buttons, with files in a
// temporary folder of their own.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "game_fixture.h"
#include "replay/values.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::message;

// Reads the whole file in binary mode, so the CR LF line ends and the encoded bytes reach the
// checks exactly as they were written.
std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before the test goes on.
void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test gets its own folder, made by mkdtemp and removed in TearDown, and a game started in
// SetUp; every name the input box receives is a path inside that folder.
class SaveLoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "delovar-saves-XXXXXX";
        // mkdtemp rewrites the trailing XXXXXX inside the buffer itself, so after it succeeds the
        // pattern holds the created folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        play_.start();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const std::string& name) const { return folder_ / name; }

    // What the player is shown after the input box, which gets the name
    // inside the test's folder.
    Lines save(const std::string& name) { return click("cmdsave", name); }
    Lines load(const std::string& name) { return click("cmdload", name); }
    // The answer is queued before the click because the button opens the input box at once. The
    // box's own line comes first in the transcript, so it is dropped and only what follows is
    // returned; an empty transcript fails the test and is returned unchanged.
    Lines click(const char* control, const std::string& name) {
        play_.answer((folder_ / name).string());
        const Lines lines = play_.click(control);
        EXPECT_FALSE(lines.empty()) << "the input box";
        return lines.empty() ? lines : Lines(lines.begin() + 1, lines.end());
    }
    // A new game on a new main window: new prices, nothing owned.
    void restart() { play_.game.restart(); }

    GameState& state() { return play_.state(); }
    WindowModel& window() { return play_.main(); }
    // The game's values as replay dump lines, compared line by line before a save and after a
    // load.
    Lines dump() const { return replay::dumpLines(play_.game); }

    fs::path folder_;
    testing::GameFixture play_;
};

// The restart is first checked to change the controls, so the final comparison cannot pass on a
// window that never changed.
TEST_F(SaveLoad, AGameSavedAtItsStartComesBackIntoANewGame) {
    const std::vector<std::string> saved = dump();
    const std::vector<ControlState> shown = window().controls();
    EXPECT_EQ(save("начало"), Lines{});

    restart();
    ASSERT_NE(window().controls(), shown) << "the new game's prices differ";
    EXPECT_EQ(load("начало"), Lines{});
    // Everything but the restart flag of the run.
    std::vector<std::string> loaded = dump();
    ASSERT_EQ(loaded.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i].rfind("novaya = ", 0) != 0) {
            EXPECT_EQ(loaded[i], saved[i]);
        }
    EXPECT_EQ(window().controls(), shown) << "status panel, prices and exchange as they were";
}

TEST_F(SaveLoad, TheLadderAndTheLoanWatchCarryOn) {
    // Values a restart is not expected to reproduce, so each one must come from the file.
    state().rank = 5;
    state().topReached = true;
    state().yearsWaited = 1;
    state().loanYears = 7;
    state().loan = 25000;
    save("вершина");

    std::istringstream lines(contentOf(file("вершина.kpx")));
    std::string line;
    // getline splits on LF only, so after 42 reads the line is the file's 42nd, the top-reached
    // flag, still carrying its CR.
    for (int i = 0; i < 42; ++i) std::getline(lines, line);
    EXPECT_EQ(line, "True\r");

    restart();
    load("вершина");
    EXPECT_EQ(state().rank, 5);
    EXPECT_TRUE(state().topReached);
    EXPECT_EQ(state().yearsWaited, 1);
    EXPECT_EQ(state().loanYears, 7);
    EXPECT_EQ(state().loan, 25000);
}

TEST_F(SaveLoad, OwnershipIsRebuiltFromTheMarks) {
    // The expenses equal the costs of what is owned and hired, which keeps the file consistent.
    // After the load, the check boxes and the buttons tied to the doctor and the lawyer must
    // follow the restored marks.
    state().staff[Doctor] = {true, 1, 1550};
    state().staff[Lawyer] = {true, 1, 3200};
    state().businesses[Hotel3] = {true, 1, 110000, 105000, 6300, 8400};
    state().property[Villa] = {true, 1, 210000, 200000, 10000};
    state().expenses = 1550 + 3200 + 6300 + 10000;
    save("врач");

    restart();
    load("врач");
    EXPECT_TRUE(state().staff[Doctor].hired);
    EXPECT_EQ(window()["chkvrach"].value, 1);
    EXPECT_TRUE(window()["cmdzdorovie"].visible);
    EXPECT_TRUE(window()["cmdhospital"].visible);
    EXPECT_TRUE(state().staff[Lawyer].hired);
    EXPECT_EQ(window()["chkadvokat"].value, 1);
    EXPECT_TRUE(window()["cmdup"].visible);
    EXPECT_FALSE(state().staff[Guards].hired);
    EXPECT_EQ(window()["chkohrana"].value, 0);
    EXPECT_TRUE(state().businesses[Hotel3].owned);
    EXPECT_EQ(window()["chkhotel3"].value, 1);
    EXPECT_TRUE(state().property[Villa].owned);
    EXPECT_EQ(window()["chkwilla"].value, 1);
    EXPECT_EQ(window()["chkbar"].value, 0);
    EXPECT_EQ(window()["chkcastle"].value, 0);
}

TEST_F(SaveLoad, WhatTheRunningGameOwnedAndTheFileDoesNotIsGone) {
    ASSERT_EQ(save("пусто"), Lines{});
    // The file was saved with nothing owned. Now everything is owned, hired and checked, with two
    // paid workers, so the load has to clear state the file never mentions.
    for (Business& b : state().businesses) b = {true, 1, b.price, 1000, 60, 80};
    for (Property& p : state().property) p = {true, 1, p.price, 1000, 100};
    for (Staff& member : state().staff) member = {true, 1, 500};
    state().workers = state().wageCount = 2;
    state().workerWages[1] = state().workerWages[2] = 150;
    for (const FormControl& control : window().form().controls())
        if (control.kind == ControlKind::CheckBox) window()[control.name].value = 1;
    for (const char* button : {"cmdup", "cmdhospital", "cmdzdorovie"}) window()[button].visible = true;

    ASSERT_EQ(load("пусто"), Lines{});
    for (const Business& b : state().businesses) EXPECT_FALSE(b.owned);
    for (const Property& p : state().property) EXPECT_FALSE(p.owned);
    for (const Staff& member : state().staff) EXPECT_FALSE(member.hired);
    EXPECT_EQ(state().workerWages[1], 0);
    for (const FormControl& control : window().form().controls())
        if (control.kind == ControlKind::CheckBox) {
            EXPECT_EQ(window()[control.name].value, 0) << control.name;
        }
    for (const char* button : {"cmdup", "cmdhospital", "cmdzdorovie"}) EXPECT_FALSE(window()[button].visible);
}

// The file keeps no per-worker wages. Here the expenses of 5810, less the guards' 5350, leave 460
// for three workers: 153 each, with the remainder of 1 going to the last hired, so 153, 153, 154,
// whatever the wages were before.
TEST_F(SaveLoad, WorkerWagesAreSpreadAgainFromTheExpenses) {
    state().workers = state().wageCount = 3;
    state().workerWages[1] = 149;
    state().workerWages[2] = 160;
    state().workerWages[3] = 151;
    state().staff[Guards] = {true, 1, 5350};
    state().expenses = 149 + 160 + 151 + 5350;
    save("рабочие");
    restart();
    load("рабочие");
    EXPECT_EQ(state().workerWages[1], 153);
    EXPECT_EQ(state().workerWages[2], 153);
    EXPECT_EQ(state().workerWages[3], 154);
    EXPECT_EQ(state().workerWages[4], 0);
}

TEST_F(SaveLoad, NamesComeBackWhole) {
    // Commas, quotes, leading and trailing blanks, a lone comma, an empty name and a backslash
    // must all come back unchanged, both in the state and in the name box.
    for (const char* name : {"Иван, Петров", "\"Иван\"", "  Иван", "Иван  ", ",", "", "диск:\\имя"}) {
        state().name = name;
        ASSERT_EQ(save("имя"), Lines{});
        state().name = "другое";
        ASSERT_EQ(load("имя"), Lines{});
        EXPECT_EQ(state().name, name);
        EXPECT_EQ(window()["txtname"].text, name);
    }
}

TEST_F(SaveLoad, ANameThatCannotBeWrittenSavesNothing) {
    state().name = "Иван\nПетров";
    const GameState before = state();
    EXPECT_EQ(save("имя"), Lines{message("Не сохранено",
                                         "Игру нельзя записать в файл: строка 1 — в тексте есть перевод строки "
                                         "или знаки, которых нет в кодировке Windows-1251")});
    EXPECT_FALSE(fs::exists(file("имя.kpx")));
    EXPECT_EQ(state(), before);
}

// Each file is refused with a message that names what is wrong, and the
// running game, its state and its window alike, stays as it was.
TEST_F(SaveLoad, DamagedFilesLeaveTheGameUnchanged) {
    // Every damaged file is made from this good save, so each case differs from a loadable file in
    // just one place.
    save("хороший");
    const std::string good = contentOf(file("хороший.kpx"));
    // Replaces only the first occurrence; the pattern must be present, because find returning npos
    // would make replace throw.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const auto firstLines = [&good](int count) {
        std::size_t end = 0;
        for (int i = 0; i < count; ++i) end = good.find("\r\n", end) + 2;
        return good.substr(0, end);
    };
    // A folder with a save file's name makes the read fail on a path that exists but is not a
    // file.
    fs::create_directory(file("папка.kpx"));
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // nullopt: no file is written
        const char* text;
    } cases[] = {
        {"нет", std::nullopt, "Не удалось прочитать файл «FILE»: файл не найден"},
        {"папка", std::nullopt, "Не удалось прочитать файл «FILE»: это папка, а не файл"},
        {"пустой", "", "Файл «FILE» не годится: файл пуст"},
        {"короткий", firstLines(100), "Файл «FILE» не годится: в файле 100 строк вместо 165"},
        {"буква", replaced("\r\n 100000 \r\n", "\r\n 100o00 \r\n"),
         "Файл «FILE» не годится: строка 3 — здесь должно быть целое число"},
        {"широкий", replaced("\r\n 30 \r\n", "\r\n 40000 \r\n"),
         "Файл «FILE» не годится: строка 2 — число вне пределов от 14 до 32767"},
        {"отметка", replaced("\r\nFalse\r\n 0 \r\n", "\r\nFalse\r\n 2 \r\n"),
         "Файл «FILE» не годится: строка 43 — число вне пределов от 0 до 1"},
        {"логика", replaced("\r\nFalse\r\n", "\r\nfalse\r\n"),
         "Файл «FILE» не годится: строка 42 — здесь должно быть True или False"},
        {"кодировка", replaced("\xC8\xE2\xE0\xED", "\xC8\x98"),
         "Файл «FILE» не годится: строка 1 — знаки, которых нет в кодировке Windows-1251"},
    };
    // Copies are taken once, so each case is compared with the game as it was before any load was
    // tried.
    const GameState before = state();
    const WindowModel shown = window();
    for (const auto& c : cases) {
        const fs::path path = file(std::string(c.name) + ".kpx");
        if (c.bytes) write(path, *c.bytes);
        std::string text = c.text;
        text.replace(text.find("FILE"), 4, path.string());
        EXPECT_EQ(load(c.name), Lines{message("Не загружено", text)});
        EXPECT_EQ(state(), before) << c.name;
        EXPECT_EQ(window().controls(), shown.controls()) << c.name;
    }
}

TEST_F(SaveLoad, SavingReplacesAnOldFileWhole) {
    // The old file is longer than the save and full of x, so any leftover tail would show. The
    // single entry left in the folder shows that no temporary file remains.
    write(file("игра.kpx"), std::string(5000, 'x'));
    save("игра");
    const std::string text = contentOf(file("игра.kpx"));
    EXPECT_EQ(text.substr(0, 6), "\xC8\xE2\xE0\xED\r\n");
    EXPECT_EQ(text.find('x'), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1) << "no temporary left";
}

// A save that fails half way through writing leaves the old file as it
// was and no temporary file beside it.
TEST_F(SaveLoad, ASaveThatFailsLeavesTheOldFile) {
    const std::string old = "старая игра";
    write(file("игра.kpx"), old);
    const GameState before = state();
    const WindowModel shown = window();

    // A file size limit of 100 bytes makes any write past that size fail. SIGXFSZ is ignored
    // because, by default, it would end the test process instead of letting the write return an
    // error.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{100, limit.rlim_max};
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Only this save runs under the limit; the limit and the handler are restored straight after
    // it, before any check.
    const Lines shownToThePlayer = save("игра");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(shownToThePlayer, Lines{message("Не сохранено", "Не удалось записать файл «" + file("игра.kpx").string() +
                                                                  "»: файл слишком велик")});
    // The old file keeps its bytes, so the save never wrote into it directly.
    EXPECT_EQ(contentOf(file("игра.kpx")), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1) << "no temporary left";
    EXPECT_EQ(state(), before);
    EXPECT_EQ(window().controls(), shown.controls());
}

}  // namespace
}  // namespace delovar
