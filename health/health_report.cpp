// The health report window: rebuilt at every opening from the current level
// and lifespan.

#include "health/health_report.h"

#include <array>

#include "core/numbers.h"
#include "forms/names.h"

namespace delovar::health {
namespace {

// From the best level, 5, down to the worst, -5.
constexpr std::array<std::string_view, 11> kVerdicts = {
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (-4) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (-5) , заявляет, ",
};

// Runs each time the window loads. Both lines are cleared first, so a level outside −5..5 leaves
// the window blank instead of showing an earlier report.
void fillReport(Game& game) {
    const GameState& s = game.state();
    WindowModel& w = game.window(kHealthWindow);
    w["txt1"].text.clear();
    w["txt2"].text.clear();
    const std::string_view first = verdict(s.health);
    if (first.empty()) return;
    w["txt1"].text = first;
    w["txt2"].text = "что Вы больше " + decimal(s.lifespan) + " не проживёте";
}

}  // namespace

// Index 5 − health maps level 5 to 0, level 0 to 5 and level −5 to 10. The range check keeps the
// index inside the 11 verdicts.
std::string_view verdict(std::int16_t health) {
    if (health < -5 || health > 5) return {};
    return kVerdicts[static_cast<std::size_t>(5 - health)];
}

// The main window's health button opens the report modally, loading fills it, and its OK button
// closes it.
void installReport(Rules& rules) {
    rules.onClick(kMainWindow, kHealthButton, [](Game& g) { g.openWindow(kHealthWindow, Modality::Modal); });
    rules.onLoad(kHealthWindow, fillReport);
    rules.onClick(kHealthWindow, "cmdok", [](Game& g) { g.closeWindow(kHealthWindow); });
}

}  // namespace delovar::health
