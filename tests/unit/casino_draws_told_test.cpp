// The wheel's number and the reels' faces reach the front end as values of
// the casino window's controls, each told as it is drawn and before the
// box that tells the result, so that a front end can show it in motion first.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "forms/names.h"
#include "play/rules.h"
#include "replay/script.h"
#include "replay/scripted_front_end.h"

namespace delovar {
namespace {

using Lines = std::vector<std::string>;

std::string message(std::string_view title, std::string_view text) {
    return "message " + replay::quote(title) + " " + replay::quote(text);
}

// The scripted player's front end, which also writes each drawn value, as
// the model holds it when told, among its lines.
class TellingFrontEnd : public replay::ScriptedFrontEnd {
public:
    explicit TellingFrontEnd(Lines& lines)
        : ScriptedFrontEnd([&lines](std::string line) { lines.push_back(std::move(line)); }), lines_(lines) {}
    void drawn(const WindowModel& window, std::string_view control) override {
        lines_.push_back("drawn " + window.name() + "." + std::string(control) + " = " +
                         std::to_string(window[control].value));
    }

private:
    Lines& lines_;
};

struct Case {
    const char* name;
    std::vector<const char*> before;  // clicks in the casino before the one watched
    std::vector<double> draws;
    const char* click;
    Lines told;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CasinoDrawsTold : public ::testing::TestWithParam<Case> {
protected:
    // In the casino with the secret name's million.
    CasinoDrawsTold() {
        frontEnd.queueAnswer("%%%");
        frontEnd.queueAnswer("30");
        for (int i = 0; i < 19; ++i) random.queue(0);
        game.startProgram();
        game.click(kMainWindow, "cmdkazino");
        game.click(kEntranceWindow, "cmdpay");
    }

    Lines lines;
    TellingFrontEnd frontEnd{lines};
    replay::ScriptedRandom random;
    Game game{frontEnd, random, makeRules()};
};

TEST_P(CasinoDrawsTold, BeforeTheResult) {
    const Case& c = GetParam();
    for (const char* control : c.before) game.click(kCasinoWindow, control);
    for (double u : c.draws) random.queue(u);
    lines.clear();
    game.click(kCasinoWindow, c.click);
    EXPECT_EQ(lines, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Casino, CasinoDrawsTold,
    ::testing::Values(
        Case{"WinningSpin",
             {"Command6", "cmds1"},
             {0.09},
             "cmdgo",
             {"drawn kazino.Image9 = 1", message("Выигрыш", "Поздравляю, такой выигрыш бывает только раз в жизни")}},
        Case{"LosingSpin",
             {"Command6", "cmds1", "cmds2"},
             {0.5},
             "cmdgo",
             {"drawn kazino.Image9 = 6", message("Проигрыш", "К сожалению вы проиграли")}},
        Case{"SpinWithoutStakes", {}, {}, "cmdgo", {message("Ставки", "Сделайте свои ставки")}},
        Case{"Jackpot",
             {"Command6"},
             {0.25, 0.5, 0.75},
             "cmdgoloh",
             {"drawn kazino.picbaraban1 = 0", "drawn kazino.picbaraban2 = 1", "drawn kazino.picbaraban3 = 2",
              message("Выигрыш", "JACKPOT :-) :-| :-(")}},
        Case{"LosingPull",
             {"Command6"},
             {0.9, 0.5, 0.1},
             "cmdgoloh",
             {"drawn kazino.picbaraban1 = 2", "drawn kazino.picbaraban2 = 1", "drawn kazino.picbaraban3 = 0"}},
        Case{"PullWithoutChips", {}, {}, "cmdgoloh", {message("Нет", "Нет фишек")}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace delovar
