#pragma once
// The bank frame: deposit and withdraw, borrow and repay, each button moving
// the fixed amount written on it, and the credit-limit button.

namespace delovar {

struct Rules;

void installBankRules(Rules& rules);

}  // namespace delovar
