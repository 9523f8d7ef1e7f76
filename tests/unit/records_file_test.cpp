// The records of ended games: their place in the table, their file, a
// damaged file, and two copies of the game adding records at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "persist/data_folder.h"
#include "persist/line_words.h"
#include "persist/records_file.h"
#include "temporary_folder.h"

namespace delovar {
namespace {

// Builds a record in which only the name, net worth and ending vary between tests; the other
// fields are fixed.
Record game(std::string name, std::int32_t netWorth, std::string ending = "exit") {
    return {std::move(name), 30, 41, 2010, "Лето", netWorth, 3, std::move(ending)};
}

// DataFolder::open returns either an error text or the folder; an error is rethrown as
// runtime_error so a test stops at once.
std::unique_ptr<DataFolder> openFolder(const std::string& path) {
    auto opened = DataFolder::open(path);
    if (auto* why = std::get_if<std::string>(&opened)) throw std::runtime_error(*why);
    return std::move(std::get<std::unique_ptr<DataFolder>>(opened));
}

// addRecord returns the place given. A higher net worth goes above; an equal one goes below the
// earlier record. A "win" ending counts toward `won`, and every call counts toward `played`.
TEST(Records, ABetterGameGoesAboveAndAnEqualOneBelow) {
    RecordTable table;
    EXPECT_EQ(addRecord(table, game("Первый", 500)), 0u);
    EXPECT_EQ(addRecord(table, game("Второй", 900, "win")), 0u);
    EXPECT_EQ(addRecord(table, game("Третий", 500)), 2u);
    EXPECT_EQ(addRecord(table, game("Четвёртый", -70)), 3u);
    std::vector<std::string> names;
    for (const Record& r : table.best) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Второй", "Первый", "Третий", "Четвёртый"}));
    EXPECT_EQ(table.played, 4);
    EXPECT_EQ(table.won, 1);
}

// Net worths 1000 to 1149 leave the top kRecordsKept, 1149 down to 1050. A record below all of
// them gets no place but is still counted as played.
TEST(Records, TheBestHundredAreKeptAndTheGamesCounted) {
    RecordTable table;
    for (int i = 0; i < 150; ++i) addRecord(table, game("Игрок", 1000 + i));
    EXPECT_EQ(table.best.size(), kRecordsKept);
    EXPECT_EQ(table.best.front().netWorth, 1149);
    EXPECT_EQ(table.best.back().netWorth, 1050);
    EXPECT_EQ(addRecord(table, game("Слабый", 10)), std::nullopt);
    EXPECT_EQ(table.played, 151);
}

// Both counts stop at the int64 maximum: `played` stays there, and `won` reaches it after one win
// and stays after the second. The table then survives being written and read back.
TEST(Records, TheCountsStopAtTheirLargestAndAreReadBack) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    RecordTable table;
    table.played = kLargest;
    table.won = kLargest - 1;
    addRecord(table, game("Победитель", 900, "win"));
    addRecord(table, game("Ещё один", 800, "win"));
    EXPECT_EQ(table.played, kLargest);
    EXPECT_EQ(table.won, kLargest);
    const auto read = readRecords(recordsText(table));
    ASSERT_TRUE(std::holds_alternative<RecordTable>(read)) << describe(std::get<FileFault>(read));
    EXPECT_EQ(std::get<RecordTable>(read), table);
}

// A name with quotes and the two ends of the 32-bit range must survive the text form unchanged.
TEST(RecordsFile, TheTableComesBackAsItWasWritten) {
    RecordTable table;
    addRecord(table, game("Иван \"Кошелёк\" Петров", 2147483647, "win"));
    addRecord(table, game("Пётр", -2147483647 - 1, "bankruptcy"));
    const auto read = readRecords(recordsText(table));
    ASSERT_TRUE(std::holds_alternative<RecordTable>(read)) << describe(std::get<FileFault>(read));
    EXPECT_EQ(std::get<RecordTable>(read), table);
}

TEST(RecordsFile, ADamagedTextIsRefusedWithWhatIsWrong) {
    RecordTable table;
    addRecord(table, game("Иван", 500));
    const std::string good = recordsText(table);
    // resealed cuts the trailing "check" line and appends a fresh FNV-1a checksum of the rest.
    // This lets a deliberately altered text pass the checksum and reach the line-by-line reading.
    const auto resealed = [](std::string text) {
        text.erase(text.rfind("check "));
        return text + "check " + hex(fnv1a(text)) + "\n";
    };
    const struct {
        const char* what;
        std::string text;
        FileFault fault;
    } cases[] = {
        {"empty", "", {0, "файл неполон"}},
        {"cut short", good.substr(0, good.size() / 2), {0, "файл неполон"}},
        {"changed",
         std::string(good).replace(good.find("500"), 3, "900"),
         {0, "файл повреждён: контрольная сумма не сходится"}},
        {"another file", resealed("delovar kept game 2\n" + good), {1, "это не таблица рекордов этой версии игры"}},
        {"a record short of its name",
         resealed(std::string(good).replace(good.find(" \"Иван\""), 11, "")),
         {4, "рекорд записан не так"}},
        {"a negative count",
         resealed(std::string(good).replace(good.find("played 1"), 8, "played -1")),
         {2, "число игр записано не так"}},
        {"an unknown line",
         resealed(std::string(good).replace(good.find("won"), 3, "lost")),
         {3, "неизвестная строка"}},
    };
    // Texts that were not resealed fail with fault number 0: as incomplete when cut short or
    // empty, and at the checksum when a digit is changed.
    for (const auto& c : cases) {
        const auto read = readRecords(c.text);
        ASSERT_TRUE(std::holds_alternative<FileFault>(read)) << c.what;
        EXPECT_EQ(std::get<FileFault>(read), c.fault) << c.what << ": " << describe(std::get<FileFault>(read));
    }
}

// An unreadable records file is moved aside as damaged-records-1 with its content intact, the
// trouble names that file, and an empty table is used.
TEST(RecordsFile, ADamagedFileIsSetAsideAndANewTableBegun) {
    testing::TemporaryFolder temporary;
    const auto folder = openFolder(temporary / "data");
    testing::writeFile(folder->file("records"), "что-то другое\n");
    const RecordsFile file(*folder);
    const RecordsFile::Outcome read = file.read();
    ASSERT_TRUE(read.trouble.has_value());
    EXPECT_NE(read.trouble->find("damaged-records-1"), std::string::npos) << *read.trouble;
    EXPECT_EQ(read.table, RecordTable{});
    EXPECT_EQ(testing::readFile(folder->file("damaged-records-1")), "что-то другое\n");
    // What a copy killed while writing left goes at the next reading.
    // The player's own files that only look alike stay.
    testing::writeFile(folder->file(".delovar-records-a1B2c3"), "половина");
    // Only the name with six letters and digits after the prefix is removed. A shorter name, one
    // with a dot among those letters, and a different suffix on "records" all stay.
    for (const char* own : {"records.mycopy", ".delovar-records-a1B2c", ".delovar-records-a1B.c3"})
        testing::writeFile(folder->file(own), "моя копия");
    file.read();
    EXPECT_FALSE(std::filesystem::exists(folder->file(".delovar-records-a1B2c3")));
    for (const char* own : {"records.mycopy", ".delovar-records-a1B2c", ".delovar-records-a1B.c3"})
        EXPECT_EQ(testing::readFile(folder->file(own)), "моя копия") << own;
    // Reading also leaves the lock file in place.
    EXPECT_TRUE(std::filesystem::exists(folder->file("records.lock")));

    // A second damaged file goes beside the first; the game's own record is kept.
    testing::writeFile(folder->file("records"), "снова не то\n");
    // A second damaged file becomes damaged-records-2. The add still gives the new record place 0
    // and writes the table, so the next read has no trouble.
    const RecordsFile::Outcome added = file.add(game("Иван", 500));
    EXPECT_NE(added.trouble->find("damaged-records-2"), std::string::npos) << *added.trouble;
    EXPECT_EQ(added.place, 0u);
    const RecordsFile::Outcome again = file.read();
    EXPECT_FALSE(again.trouble.has_value());
    EXPECT_EQ(again.table, added.table);
}

// A lock that cannot be had is told, and the table on disk stays as it was:
// one held by another copy after a bounded wait, one that is a symbolic link
// at once, the file it points to never made.
TEST(RecordsFile, WithoutItsLockTheTableIsLeftAsItWasAndThePlayerTold) {
    testing::TemporaryFolder temporary;
    const auto folder = openFolder(temporary / "data");
    const RecordsFile file(*folder);
    ASSERT_FALSE(file.add(game("Первый", 500)).trouble);
    const std::string before = testing::readFile(folder->file("records"));
    const std::string elsewhere = temporary / "elsewhere";

    // The lock file is opened a second time and locked exclusively without waiting. flock locks
    // belong to each open file, so the test's own later attempt conflicts with this one as if
    // another copy held it.
    const auto held = [&] {
        const int fd = ::open(folder->file("records.lock").c_str(), O_RDWR);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // another open file: as another copy holds it
        return fd;
    };
    // The lock file is replaced by a symbolic link to a path that does not exist. Returning -1
    // means there is no descriptor to close afterwards.
    const auto linked = [&] {
        std::filesystem::remove(folder->file("records.lock"));
        std::filesystem::create_symlink(elsewhere, folder->file("records.lock"));
        return -1;
    };
    const struct {
        const char* what;
        std::function<int()> takeTheLock;
        const char* why;
        // A held lock may be waited for, but for less than 10 seconds; a symbolic link must be
        // refused within half a second.
        double longestWait;
    } cases[] = {
        {"held by another copy", held, "держит файл", 10},
        {"a symbolic link", linked, "это символическая ссылка", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = c.takeTheLock();
        const auto start = std::chrono::steady_clock::now();
        const RecordsFile::Outcome added = file.add(game("Второй", 900));
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited.count(), c.longestWait);
        ASSERT_TRUE(added.trouble.has_value());
        EXPECT_NE(added.trouble->find(c.why), std::string::npos) << *added.trouble;
        EXPECT_NE(added.trouble->find("Рекорд этой игры не добавлен"), std::string::npos) << *added.trouble;
        // The returned table includes the new record, although the file on disk is unchanged.
        EXPECT_EQ(added.table.best.size(), 2u) << "shown with the table as it stands";
        EXPECT_EQ(testing::readFile(folder->file("records")), before);
        const RecordsFile::Outcome read = file.read();
        // Reading without the lock still reports the trouble, but it returns the table on disk.
        EXPECT_NE(read.trouble.value_or("").find(c.why), std::string::npos);
        EXPECT_EQ(read.table.best.size(), 1u) << "read all the same";
        if (fd >= 0) ::close(fd);
    }
    // Following the link would have created its target; the target must not exist.
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

TEST(RecordsFile, TwoCopiesAddingAtOnceLoseNoRecord) {
    testing::TemporaryFolder temporary;
    const std::string path = temporary / "data";
    // The folder is opened once in the parent before any fork, and the result is discarded.
    openFolder(path);
    constexpr int kCopies = 4;
    constexpr int kGamesEach = 40;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Each child adds forty records worth copy × 1000 + i and exits through _exit, which skips
        // exit handlers and static destructors. Any trouble makes the exit status 1.
        if (child == 0) {
            const auto folder = openFolder(path);
            const RecordsFile file(*folder);
            for (int i = 0; i < kGamesEach; ++i)
                if (file.add(game("Копия " + std::to_string(copy), copy * 1000 + i)).trouble) ::_exit(1);
            ::_exit(0);
        }
        copies.push_back(child);
    }
    for (const pid_t child : copies) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto folder = openFolder(path);
    const RecordsFile::Outcome read = RecordsFile(*folder).read();
    ASSERT_FALSE(read.trouble.has_value()) << *read.trouble;
    // All 160 additions are counted. The best hundred are 3000 to 3039, 2000 to 2039 and 1020 to
    // 1039, so the last one is 1020.
    EXPECT_EQ(read.table.played, kCopies * kGamesEach);
    EXPECT_EQ(read.table.best.size(), kRecordsKept);
    // The best hundred of all: copy 3's forty, copy 2's forty and copy 1's best twenty.
    EXPECT_EQ(read.table.best.front().netWorth, 3039);
    EXPECT_EQ(read.table.best.back().netWorth, 1020);
}

}  // namespace
}  // namespace delovar
