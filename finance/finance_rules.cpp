/*
 * Registers the bank's buttons first, then the exchange's buy and sell buttons.
 */
#include "finance/finance_rules.h"

#include "finance/bank.h"
#include "finance/share_trading.h"

namespace delovar {

void installFinanceRules(Rules& rules) {
    installBankRules(rules);
    installShareTradingRules(rules);
}

}  // namespace delovar
