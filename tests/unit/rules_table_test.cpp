// The rules table names only windows and controls that the forms have, so a
// misspelt name fails here rather than leaving a button that does nothing.

#include <gtest/gtest.h>

#include "play/rules.h"

namespace delovar {
namespace {

TEST(RulesTable, EveryHandlerAnswersAControlOfItsWindow) {
    const Rules rules = makeRules();
    ASSERT_FALSE(rules.clicks.empty());
    for (const auto& [key, handler] : rules.clicks) {
        const std::size_t dot = key.find('.');
        ASSERT_NE(dot, std::string::npos) << key;
        const Form* form = rules.form(key.substr(0, dot));
        ASSERT_NE(form, nullptr) << "no window for " << key;
        EXPECT_NE(form->find(key.substr(dot + 1)), nullptr) << "no control for " << key;
    }
    for (const auto& [window, handler] : rules.load) EXPECT_NE(rules.form(window), nullptr) << window;
}

TEST(RulesTable, NamesTheWindowsTheEngineOpensByItself) {
    const Rules rules = makeRules();
    const Form* main = rules.form(rules.mainWindow);
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->find(rules.hintLine), nullptr);
    EXPECT_NE(rules.form(rules.gameOverWindow), nullptr);
    EXPECT_TRUE(rules.nextGame && rules.refused && rules.gameStart);
}

}  // namespace
}  // namespace delovar
