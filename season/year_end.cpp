#include "season/year_end.h"

#include "assets/ladder.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/status.h"

namespace delovar {

void endYear(Game& game) {
    GameState& s = game.state();
    s.nomersezona = 1;
    add16(s.god, 1, "год");
    add16(s.vozrast, 1, "возраст");

    // The deadline counts year ends with a loan owed; only a year end with
    // no loan at all starts it afresh.
    if (s.kredit > 0) add32(s.srokkredita, 1, "срок кредита");
    if (s.kredit == 0) s.srokkredita = 0;
    if (s.srokkredita == 10) {
        game.message("Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги");
        game.gameOver();
    }
    if (s.srokkredita == 9) game.message("Банк", "Время отдовать кредит");

    countBreakYear(s);

    // The interest the last status refresh computed from the deposit.
    add32(s.bank, s.procenti, "вклад в банке");
    proverka(game);
}

}  // namespace delovar
