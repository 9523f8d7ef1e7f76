#include "finance/exchange.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "finance/finance.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {
namespace {

constexpr std::int32_t kFullStake = 100;

// The checks run in this order, so a bankrupt company always answers
// "Банкрот". A company worth exactly 0 is not bankrupt.
void buyShare(Game& game, CompanyId id) {
    GameState& s = game.state();
    Company& c = s.companies[id];
    if (c.value < 0) {
        game.message("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
        return;
    }
    if (c.percent >= kFullStake) {
        game.message("У вас уже есть", "У вас 100% акций, больше их быть не может");
        return;
    }
    if (s.cash < c.buyPrice) {
        game.message("Нет денег", "Нет наличных");
        return;
    }
    // `income` trades the stake's old income for its new one.
    add32(s.income, -std::int64_t{c.income}, "доход в сезон");
    add32(s.cash, -std::int64_t{c.buyPrice}, "наличные");
    c.percent += 1;
    refreshExchange(game);
    add32(s.income, c.income, "доход в сезон");
    refreshStatus(game);
}

// A sale is never refused for the company's value or the cash: a bankrupt
// company's stake sells at a negative price.
void sellShare(Game& game, CompanyId id) {
    GameState& s = game.state();
    Company& c = s.companies[id];
    if (c.percent < 1) {
        game.message("У вас их нет", "У вас 0% акций, меньше их быть не может");
        return;
    }
    // One percent's share of the income as it stood before the sale; the
    // difference it may leave against the new income stays in `income`.
    s.income = fit32(roundHalfEven(static_cast<double>(s.income) - static_cast<double>(c.income) / c.percent),
                     "доход в сезон");
    add32(s.cash, c.sellPrice, "наличные");
    c.percent -= 1;
    refreshExchange(game);
    refreshStatus(game);
}

}  // namespace

void installShareTradingRules(Rules& rules) {
    for (std::size_t i = 0; i < kCompanyKeys.size(); ++i) {
        const auto id = static_cast<CompanyId>(i);
        rules.onClick(kMainWindow, buyShareButton(kCompanyKeys[i]), [id](Game& g) { buyShare(g, id); });
        rules.onClick(kMainWindow, sellShareButton(kCompanyKeys[i]), [id](Game& g) { sellShare(g, id); });
    }
}

}  // namespace delovar
