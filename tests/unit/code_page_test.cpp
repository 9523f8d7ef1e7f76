#include "game/code_page.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <link.h>

#include <cstdlib>
#include <cstring>

namespace delovar {
namespace {

// Whether iconv has loaded one of the system's conversion modules.
bool conversionModuleLoaded() {
    return dl_iterate_phdr([](dl_phdr_info* info, std::size_t,
                              void*) { return info->dlpi_name && std::strstr(info->dlpi_name, "/gconv/") ? 1 : 0; },
                           nullptr) != 0;
}

// A game whose name and saved game are ASCII never loads the converter, and
// the start, whose name question is answered with nothing or a Latin name,
// keeps its memory; a Cyrillic name loads it. Checked in a process of its own,
// as another test may have loaded the module already.
TEST(CodePage, ConverterLoadsOnlyForTextsBeyondAscii) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool ascii = fitsCp1251("") && fitsCp1251("Ivan Petrov, 1970!") && toCp1251("True") == "True" &&
                               fromCp1251(" 30 ") == " 30 ";
            if (!ascii || conversionModuleLoaded()) std::exit(1);
            if (toCp1251("Иван") != "\xC8\xE2\xE0\xED" || !conversionModuleLoaded()) std::exit(2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace delovar
#endif
