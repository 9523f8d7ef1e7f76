/*
 * Runs the social ladder held in rank and yearsWaited. One button shows the current step, another
 * tries the next one, which needs a full break and the first pieces of property that kSteps lists.
 * reviewRank lowers a rank whose lawyer or property has gone.
 */
#include "assets/assets.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "assets/install_parts.h"
#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar {
namespace {

constexpr std::int16_t kTop = 5;
constexpr std::int16_t kBreakYears = 4;

struct Step {
    std::string_view name;
    std::string_view promotion;  // title "Повышение"
    std::string_view refusal;    // title "Нет"
    std::size_t piecesNeeded;    // the first pieces of property in kPropertyKeys order
};

constexpr std::array<Step, 6> kSteps = {{
    {"Обычный человек", {}, {}, 0},
    {"Барыга", "Теперь вы барыга", "Нужно купить мотоцикл, машину и квартиру", 3},
    {"Валютчик", "Теперь вы валютчик", "Нужно купить мотоцикл, машину и квартиру", 3},
    {"Перекупщик", "Теперь вы перекупщик", "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт", 5},
    {"Предприниматель", "Теперь вы предприниматель", "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт", 5},
    {"Деловар", "Теперь вы ДЕЛОВАР", "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок", 6},
}};

// Step 0 needs no pieces, so it always holds; step must lie in 0 to kTop because it indexes
// kSteps.
bool ownsWhatStepAsks(const GameState& s, std::int16_t step) {
    for (std::size_t i = 0; i < kSteps[static_cast<std::size_t>(step)].piecesNeeded; ++i)
        if (!s.property[i].owned) return false;
    return true;
}

bool isStep(std::int16_t step) { return step >= 0 && step <= kTop; }

void showStep(Game& game) {
    const std::int16_t step = game.state().rank;
    if (isStep(step)) game.message("Служебная лестница", kSteps[static_cast<std::size_t>(step)].name);
}

void tryPromotion(Game& game) {
    GameState& s = game.state();
    if (s.rank == kTop) game.message("Предел", "Вы уже ДЕЛОВАР");
    // The break must equal kBreakYears exactly, which countBreakYear never passes; with
    // yearsWaited at 1 the player is told to wait 3 more years.
    if (s.yearsWaited != kBreakYears)
        return game.message(
            "Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: " + decimal(kBreakYears - s.yearsWaited));

    // isStep keeps a stored rank outside 0 to kTop from indexing kSteps.
    if (isStep(s.rank) && s.rank < kTop) {
        const std::int16_t next = static_cast<std::int16_t>(s.rank + 1);
        const Step& step = kSteps[static_cast<std::size_t>(next)];
        if (ownsWhatStepAsks(s, next)) {
            s.rank = next;
            if (next == kTop) s.topReached = true;
            game.message("Повышение", step.promotion);
        } else {
            game.message("Нет", step.refusal);
        }
    }
    // Every attempt, and a click at the top, starts the break again.
    s.yearsWaited = 0;
}

}  // namespace

std::string_view rankName(std::int32_t rank) {
    return rank >= 0 && rank <= kTop ? kSteps[static_cast<std::size_t>(rank)].name : std::string_view();
}

void reviewRank(GameState& s) {
    // Without a lawyer every step is lost at once, whatever property is owned.
    if (!s.staff[Lawyer].hired) {
        s.rank = 0;
        return;
    }
    // From the top down, each test on what the one before left.
    for (std::int16_t step = kTop; step >= 1; --step)
        if (s.rank == step && !ownsWhatStepAsks(s, step)) s.rank = static_cast<std::int16_t>(step - 1);
}

void countBreakYear(GameState& s) {
    // Held at kBreakYears, so tryPromotion's exact test still passes after a long wait.
    if (s.yearsWaited < kBreakYears) ++s.yearsWaited;
}

void installLadderRules(Rules& rules) {
    rules.onClick(kMainWindow, "cmdobshestvo", showStep);
    rules.onClick(kMainWindow, kPromotionButton, tryPromotion);
}

}  // namespace delovar
