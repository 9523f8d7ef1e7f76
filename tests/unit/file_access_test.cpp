// Files replaced whole: any name the file system takes is written, and the
// temporary file beside it goes once the file is in place.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/file_access.h"
#include "tests/unit/temporary_folder.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

TEST(ReplaceFile, AnyNameTheFileSystemTakesIsWritten) {
    TemporaryFolder temporary;
    const struct {
        std::size_t bytes;
        bool taken;
    } cases[] = {{1, true}, {245, true}, {250, true}, {255, true}, {256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Two-byte letters where they fit, as a Russian name has them.
        std::string name;
        while (name.size() + 2 <= c.bytes) name += "я";
        if (name.size() < c.bytes) name += 'a';
        const std::string path = temporary / name;
        const auto why = replaceFile(path, "игра");
        if (c.taken) {
            EXPECT_EQ(why, std::nullopt);
            EXPECT_EQ(testing::readFile(path), "игра");
        } else {
            EXPECT_EQ(why, "слишком длинное имя");
        }
    }
    for (const auto& entry : fs::directory_iterator(temporary.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".delovar-")) << entry.path() << " left behind";
}

TEST(ReplaceFile, ItsTemporaryNamesAreKnownExactly) {
    const struct {
        const char* name;
        const char* kind;
        bool temporary;
    } cases[] = {
        {".delovar-records-a1B2c3", "records", true},  {".delovar-records-a1B2c3", "kept-game", false},
        {".delovar-records-a1B2c", "records", false},  {".delovar-records-a1B2c34", "records", false},
        {".delovar-records-a1B.c3", "records", false}, {"records.a1B2c3", "records", false},
        {"delovar-records-a1B2c3", "records", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isTemporaryFile(c.name, c.kind), c.temporary) << c.name << " " << c.kind;
}

}  // namespace
}  // namespace delovar
