#pragma once
// What holds of a game between any two actions, whatever the player did:
// ranges, ownership agreeing with boxes and buttons, the totals that the
// assets make up, the status panel and the casino's chips.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/soak/observation.h"

namespace delovar::soak {

struct Faults {
    std::vector<std::string> list;
    std::uint64_t checked = 0;  // every expectation evaluated, for the report
    bool any() const { return !list.empty(); }
};

// Counts one expectation and records it when broken; the message is built
// only then, which keeps a hundred thousand actions quick.
#define SOAK_EXPECT(faults, condition, message)                \
    do {                                                       \
        ++(faults).checked;                                    \
        if (!(condition)) (faults).list.emplace_back(message); \
    } while (false)

// num / den rounded to the nearest whole number, halves to even; den > 0.
// Worked in whole numbers, apart from the game's floating-point helpers.
std::int64_t halfEven(std::int64_t num, std::int64_t den);

// The running totals' distance from the sum of their parts. Adding a
// percentage rounds the total, not the share, and selling one percent of a
// stake takes income / percent off `dohod`; both leave a difference that
// the rules keep. It moves only by those actions, by at most one a time.
struct Drift {
    std::int64_t expenses = 0;  // rashod - (upkeeps owned + staff wages + worker wages)
    std::int64_t income = 0;    // dohod - (business incomes owned + stake incomes)
    bool operator==(const Drift&) const = default;
};
// Mid-season the stakes' income is out of `dohod` (taken out before the booking).
Drift driftOf(const GameState& s, bool stakesInIncome);

// Every check that holds in the observed phase.
void checkState(const Observation& o, Faults& faults);

// The values a fresh game starts from.
void checkFreshGame(const Observation& o, Faults& faults);

}  // namespace delovar::soak
