// Every value of a kept game pushed to its extremes and to hostile texts,
// sealed anew as a hand-edited file would be, then resumed through the real
// rules with a data folder and played on: the game is either refused and
// set aside with a message, or it plays. It never stops the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/names.h"
#include "persist/data_folder.h"
#include "persist/line_words.h"
#include "tests/unit/game_fixture.h"
#include "tests/unit/temporary_folder.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TemporaryFolder;
using testing::writeFile;

constexpr std::string_view kRefused = "message \"Игра не восстановлена\"";

// Values no field of the game can hold, at the edges of every width, and
// texts that are no value at all.
const std::vector<std::string> kExtremes = {
    "-2147483648", "2147483647", "-32768", "32767", "-1", "0", "60", "", "99999999999999999999", "x",
};

std::unique_ptr<DataFolder> openFolder(const std::string& path) {
    auto opened = DataFolder::open(path);
    if (auto* why = std::get_if<std::string>(&opened)) throw std::runtime_error(*why);
    return std::move(std::get<std::unique_ptr<DataFolder>>(opened));
}

// A kept game of some substance: workers, a business, a car, a doctor.
std::string validKeptGame(const DataFolder& folder) {
    testing::GameFixture play(&folder);
    play.start();
    for (const char* control : {"cmdraboci", "cmdraboci", "cmdbar", "chkcar", "cmdvrach"}) play.click(control);
    EXPECT_EQ(play.game.closeByPlayer(kMainWindow), Reach::Taken);
    return readFile(folder.keptGame());
}

// The kept game with one value's line given another value, sealed anew.
std::string withValue(std::string text, std::size_t lineStart, std::size_t valueStart, const std::string& value) {
    const std::size_t lineEnd = text.find('\n', lineStart);
    text.replace(valueStart, lineEnd - valueStart, value);
    text.erase(text.rfind("check "));
    seal(text);
    return text;
}

// The program started on the kept game, then a few actions of every kind;
// whether the game was refused.
bool resumeAndPlay(const DataFolder& folder) {
    testing::GameFixture play(&folder);
    play.answer("Иван");  // the questions of a new game, when the kept one is refused
    play.answer("30");
    play.game.startProgram();
    const bool refused = !play.lines.empty() && play.lines.front().starts_with(kRefused);
    for (const char* control : {"cmdraboci", "cmdbar", "chkmotocikl", "cmdvrach", "cmd100000vp", "cmdendturn"})
        play.click(control);
    for (int step = 0; step < 4; ++step) play.click(kResultsWindow, "cmdok");
    play.click("cmdrabocisell");
    play.click("cmdendturn");
    play.click(kResultsWindow, "cmdok");
    return refused;
}

TEST(KeptGameFields, AnyValueIsRefusedOrPlayedNeverAFault) {
    // Thousands of program runs each keep their game a few times: in memory,
    // where the system offers a folder there, the disk's waits are spared.
    TemporaryFolder temporary(fs::is_directory("/dev/shm") ? "/dev/shm/" : ::testing::TempDir());
    const auto folder = openFolder(temporary.path());
    const std::string valid = validKeptGame(*folder);
    ASSERT_NE(valid.find("state rabocii 2\n"), std::string::npos);

    int refusals = 0;
    for (std::size_t at = 0; (at = valid.find("\nstate ", at)) != std::string::npos; ++at) {
        const std::size_t lineStart = at + 1;
        const std::size_t nameEnd = valid.find(' ', lineStart + 6);
        const std::string name = valid.substr(lineStart + 6, nameEnd - lineStart - 6);
        for (const std::string& value : kExtremes) {
            SCOPED_TRACE(name + " = " + value);
            writeFile(folder->keptGame(), withValue(valid, lineStart, nameEnd + 1, value));
            for (const auto& entry : fs::directory_iterator(temporary.path()))
                if (entry.path().filename().string().starts_with("damaged-")) fs::remove(entry.path());
            const bool refused = resumeAndPlay(*folder);
            const bool setAside = fs::exists(folder->file("damaged-kept-game-1"));
            EXPECT_EQ(refused, setAside) << "a refused game is set aside, and only then";
            refusals += refused ? 1 : 0;
        }
    }
    EXPECT_GT(refusals, 0);
}

// The values that once stopped the program are refused, not played.
TEST(KeptGameFields, ValuesThatIndexTheGamesTablesAreRefused) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    const std::string valid = validKeptGame(*folder);
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {"state nomersezona ", "5"},  {"state nomersezona ", "0"},
        {"state kolzarplat ", "60"},  {"state kolzarplat ", "-3"},
        {"state rabocii ", "-1"},     {"state microsoft.trouble ", "9"},
        {"state nachvozrast ", "-5"}, {"state zarplatarabochego(1) ", "-70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + c.value);
        const std::size_t lineStart = valid.find(c.line);
        ASSERT_NE(lineStart, std::string::npos);
        writeFile(folder->keptGame(),
                  withValue(valid, lineStart, lineStart + std::string_view(c.line).size(), c.value));
        fs::remove(folder->file("damaged-kept-game-1"));
        EXPECT_TRUE(resumeAndPlay(*folder));
        EXPECT_TRUE(fs::exists(folder->file("damaged-kept-game-1")));
    }
}

}  // namespace
}  // namespace delovar
