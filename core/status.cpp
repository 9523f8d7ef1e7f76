#include "core/status.h"

#include "core/game.h"
#include "core/numbers.h"

namespace delovar {

void recomputeStatus(GameState& s) {
    s.procenti = fit32(percentOf(s.bank, 5), "проценты");
    s.sostoyanie = fit32(std::int64_t{s.nalichnie} + s.nedvizimost + s.bank, "состояние");
}

void proverka(Game& game) {
    GameState& s = game.state();
    recomputeStatus(s);
    WindowModel& w = game.main();
    w["txtname"].text = s.imya;
    w["txtbirzday"].text = decimal(s.vozrast);
    w["txtnalichnie"].text = decimal(s.nalichnie);
    w["txtnedvizimost"].text = decimal(s.nedvizimost);
    w["txtbank"].text = decimal(s.bank);
    w["txtprocenti"].text = decimal(s.procenti);
    w["txtkredit"].text = decimal(s.kredit);
    w["txtrabocii"].text = decimal(s.rabocii);
    w["txtall"].text = decimal(s.sostoyanie);
    w["txtvremia"].text = s.sezon + "    " + decimal(s.god);
    w["txtrashod"].text = decimal(s.rashod);
    w["txtdohod"].text = decimal(s.dohod);
}

}  // namespace delovar
