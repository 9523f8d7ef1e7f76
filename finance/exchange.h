#pragma once
// The exchange's parts that the finance folder shares within itself.

namespace delovar {

struct Company;
struct Rules;

// income, sellPrice and buyPrice of one company from its value and stake.
void recomputeCompany(Company& company);

// Buying and selling stakes of one percent.
void installShareTradingRules(Rules& rules);

}  // namespace delovar
