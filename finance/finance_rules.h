#pragma once
// The bank and the exchange's buttons.

namespace delovar {

struct Rules;

void installFinanceRules(Rules& rules);

}  // namespace delovar
