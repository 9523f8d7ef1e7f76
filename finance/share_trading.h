#pragma once
// Buying and selling stakes of one percent on the exchange.

namespace delovar {

struct Rules;

void installShareTradingRules(Rules& rules);

}  // namespace delovar
