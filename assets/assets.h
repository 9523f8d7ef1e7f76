#pragma once
// The buy/sell panel's handlers: workers, staff, property, businesses and
// the two buttons of the social ladder.

namespace delovar {

struct Rules;

void installAssetRules(Rules& rules);

}  // namespace delovar
