/*
 * Installs the bank's click rules, then the share trading rules.
 */
#include "finance/finance.h"

#include "finance/bank.h"
#include "finance/exchange.h"

namespace delovar {

void installFinanceRules(Rules& rules) {
    installBankRules(rules);
    installShareTradingRules(rules);
}

}  // namespace delovar
