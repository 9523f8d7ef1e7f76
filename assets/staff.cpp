// The doctor, the lawyer and the guards: each hired at most once, dismissed
// by a click on the member's box. A hire ticks the box before it records the
// hire, so a box set by the game is never taken for a dismissal.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assets/install_parts.h"
#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {
namespace {

constexpr std::int64_t kWageRate = 10;  // % of the price paid, every season

struct StaffTerms {
    std::int32_t GameState::*price;
    std::string_view hiredText;  // title "Нельзя"
    std::string_view cashText;   // title "Нет денег"
};

// In the order of kStaffKeys.
const std::array<StaffTerms, 3> kStaff = {{
    {&GameState::doctorPrice, "Больше одного врача иметь нельзя", "У вас денег просто кучами"},
    {&GameState::lawyerPrice, "У вас уже есть адвокат", "Нету бабак"},
    {&GameState::guardsPrice, "Вам что одной охраны мало?", "Мало денег"},
}};

void showButtons(WindowModel& window, StaffId id, bool visible) {
    for (std::string_view button : kStaffButtons[id])
        if (!button.empty()) window[button].visible = visible;
}

void hire(Game& game, StaffId id) {
    GameState& s = game.state();
    const StaffTerms& terms = kStaff[id];
    Staff& member = s.staff[id];
    const std::int32_t price = s.*terms.price;
    if (member.hired) return game.message("Нельзя", terms.hiredText);
    if (s.cash < price) return game.message("Нет денег", terms.cashText);

    member.wage = fit32(percentOf(price, kWageRate), "зарплата");
    s.expenses = fit32(addPercent(s.expenses, price, kWageRate), "расход в сезон");
    add32(s.cash, -std::int64_t{price}, "наличные");

    game.main()[ownedBox(kStaffKeys[id])].value = 1;
    showButtons(game.main(), id, true);

    member.mark = 1;
    member.hired = true;
    refreshStatus(game);
}

void dismiss(Game& game, StaffId id) {
    GameState& s = game.state();
    Staff& member = s.staff[id];
    if (!member.hired) return;  // the box keeps the value the click gave it

    member.hired = false;
    member.mark = 0;
    add32(s.expenses, -std::int64_t{member.wage}, "расход в сезон");
    showButtons(game.main(), id, false);
    game.main()[ownedBox(kStaffKeys[id])].value = 0;
    refreshStatus(game);
}

}  // namespace

void installStaffRules(Rules& rules) {
    for (StaffId id : {Doctor, Lawyer, Guards}) {
        rules.onClick(kMainWindow, buyButton(kStaffKeys[id]), [id](Game& g) { hire(g, id); });
        rules.onClick(kMainWindow, ownedBox(kStaffKeys[id]), [id](Game& g) { dismiss(g, id); });
    }
}

}  // namespace delovar
