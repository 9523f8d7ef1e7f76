#include "season/year_end.h"

#include "assets/assets.h"
#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {

void endYear(Game& game) {
    GameState& s = game.state();
    s.seasonNumber = 1;
    add16(s.year, 1, "год");
    add16(s.age, 1, "возраст");

    // The deadline counts year ends with a loan owed; only a year end with
    // no loan at all starts it afresh.
    if (s.loan > 0) add32(s.loanYears, 1, "срок кредита");
    if (s.loan == 0) s.loanYears = 0;
    if (s.loanYears == 10) {
        game.message("Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги");
        game.gameOver(kEndedBankrupt);
    }
    if (s.loanYears == 9) game.message("Банк", "Время отдовать кредит");

    countBreakYear(s);

    // The interest the last status refresh computed from the deposit.
    add32(s.deposit, s.interest, "вклад в банке");
    refreshStatus(game);
}

}  // namespace delovar
