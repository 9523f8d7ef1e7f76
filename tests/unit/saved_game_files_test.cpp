// Where the save and load boxes' answers lead with and without a data
// folder, and the saved games the load box offers.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "persist/saved_game_files.h"
#include "tests/unit/temporary_folder.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::writeFile;

// The data folder in a temporary folder that is also the home folder.
class SavedGameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) home_ = home;
        ::setenv("HOME", temporary_.path().c_str(), 1);
        auto opened = DataFolder::open(temporary_ / ".local/share/delovar");
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<DataFolder>>(opened));
        folder_ = std::move(std::get<std::unique_ptr<DataFolder>>(opened));
    }
    void TearDown() override {
        if (home_)
            ::setenv("HOME", home_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

    // A saved game's file, written `age` seconds ago.
    std::string saved(const std::string& path, int age = 0) {
        fs::create_directories(fs::path(path).parent_path());
        writeFile(path, "game");
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
        return path;
    }

    TemporaryFolder temporary_;
    std::optional<std::string> home_;
    std::unique_ptr<DataFolder> folder_;
};

// The file an answer leads to, or "refused: " and why there is none.
std::string ledTo(std::string_view answer, const DataFolder* folder) {
    const auto path = savedGamePath(answer, folder);
    if (const auto* none = std::get_if<NoFileNamed>(&path)) return "refused: " + none->why;
    return std::get<std::string>(path);
}

TEST_F(SavedGameFiles, AnAnswerLeadsToItsFile) {
    const std::string home = temporary_.path().string();
    const std::string saves = folder_->saves();
    const struct {
        const char* answer;
        std::string withFolder;
        std::string withoutFolder;
    } cases[] = {
        {"игра", saves + "/игра.kpx", "игра.kpx"},
        {"", saves + "/.kpx", ".kpx"},
        {"Игры/первая", saves + "/Игры/первая.kpx", "Игры/первая.kpx"},
        {"/tmp/игра", "/tmp/игра.kpx", "/tmp/игра.kpx"},
        {"~", "refused: «~» — это домашняя папка, а не файл. Напишите имя после «~/», например ~/игра", "~.kpx"},
        {"~/", home + "/.kpx", "~/.kpx"},
        {"~/Игры/игра", home + "/Игры/игра.kpx", "~/Игры/игра.kpx"},
        {"~ivan/игра", saves + "/~ivan/игра.kpx", "~ivan/игра.kpx"},
        {"игра.kpx", saves + "/игра.kpx.kpx", "игра.kpx.kpx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ledTo(c.answer, folder_.get()), c.withFolder) << c.answer;
        EXPECT_EQ(ledTo(c.answer, nullptr), c.withoutFolder) << c.answer;
    }
}

// Without a home folder "~/" leads nowhere, rather than to the root.
TEST_F(SavedGameFiles, WithoutAHomeFolderAnAnswerFromItIsRefused) {
    const std::string refused = "refused: домашняя папка неизвестна (не задана переменная HOME). Напишите имя без «~»";
    for (const bool set : {false, true}) {
        if (set)
            ::setenv("HOME", "", 1);
        else
            ::unsetenv("HOME");
        EXPECT_EQ(ledTo("~/игра", folder_.get()), refused);
        EXPECT_EQ(ledTo("игра", folder_.get()), folder_->saves() + "/игра.kpx");
    }
}

TEST_F(SavedGameFiles, TheLoadBoxOffersTheFilesUsedLatelyThenTheNewestInSaves) {
    const std::string saves = folder_->saves();
    saved(saves + "/старая.kpx", 300);
    saved(saves + "/новая.kpx", 10);
    saved(saves + "/.kpx", 5);         // the empty answer's game: the empty answer leads there already
    saved(saves + "/заметки.txt", 1);  // not a saved game
    const std::string elsewhere = saved((temporary_.path() / "Игры/первая.kpx").string(), 1000);
    const std::string outside = saved("/tmp/" + temporary_.path().filename().string() + "-чужая.kpx", 1000);
    const std::string gone = saved((temporary_.path() / "удалённая.kpx").string());

    rememberSavedGame(*folder_, saves + "/старая.kpx");
    rememberSavedGame(*folder_, gone);
    rememberSavedGame(*folder_, outside);
    rememberSavedGame(*folder_, elsewhere);
    fs::remove(gone);
    fs::remove(outside);
    EXPECT_EQ(offeredSavedGames(*folder_), (std::vector<std::string>{"~/Игры/первая", "старая", "новая"}));
}

// A folder of many saved games offers the newest only: the box opens as
// quickly as with a few.
TEST_F(SavedGameFiles, OnlyTheNewestInSavesAreOffered) {
    const std::size_t many = kOfferedSaves + 50;
    for (std::size_t i = 0; i < many; ++i)
        saved(folder_->saves() + "/игра" + std::to_string(i) + ".kpx", static_cast<int>(i));
    for (int i = 0; i < 20; ++i) saved(folder_->saves() + "/заметки" + std::to_string(i) + ".txt");
    const std::vector<std::string> offered = offeredSavedGames(*folder_);
    ASSERT_EQ(offered.size(), kOfferedSaves);
    EXPECT_EQ(offered.front(), "игра0");
    EXPECT_EQ(offered.back(), "игра" + std::to_string(kOfferedSaves - 1));
}

TEST_F(SavedGameFiles, TheFilesUsedLatelyAreTheTenLastOnceEach) {
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i)
        files.push_back(saved((temporary_.path() / ("игра" + std::to_string(i) + ".kpx")).string()));
    for (const std::string& file : files) rememberSavedGame(*folder_, file);
    rememberSavedGame(*folder_, files[5]);
    const std::vector<std::string> expected = {"~/игра5", "~/игра11", "~/игра10", "~/игра9", "~/игра8",
                                               "~/игра7", "~/игра6",  "~/игра4",  "~/игра3", "~/игра2"};
    EXPECT_EQ(offeredSavedGames(*folder_), expected);
}

}  // namespace
}  // namespace delovar
