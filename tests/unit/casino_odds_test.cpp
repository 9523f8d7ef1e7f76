// The odds of the roulette and of the slot machine, measured on a seeded
// generator. Every bound is 5.5 standard deviations of its count or mean
// (normal approximation; the counts run to tens of thousands): a correct
// game misses one with probability 3.8e-8, so all 19 bounds below together
// fail a correct game less than once in a million seeds.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "casino/roulette.h"
#include "casino/slot_machine.h"

namespace delovar::casino {
namespace {

constexpr double kSigmas = 5.5;

// The bound on a count of events of probability p among n trials.
double countBound(double n, double p) { return kSigmas * std::sqrt(n * p * (1 - p)); }

TEST(Odds, RouletteNumbersZeroAndTwelveComeHalfAsOften) {
    constexpr int kSpins = 2'400'000;
    SeededRandom random(20240611);
    std::array<int, kFields + 1> seen{};
    for (int i = 0; i < kSpins; ++i) {
        const int n = spinNumber(random);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, kFields);
        ++seen[static_cast<std::size_t>(n)];
    }
    for (int n = 0; n <= kFields; ++n) {
        const double p = (n == 0 || n == kFields) ? 1.0 / 24 : 1.0 / 12;
        EXPECT_NEAR(seen[static_cast<std::size_t>(n)], kSpins * p, countBound(kSpins, p)) << "number " << n;
    }
}

TEST(Odds, SlotMachinePaysBackTheStakeOnAverage) {
    constexpr int kPulls = 1'000'000;
    SeededRandom random(19990301);
    // Outcomes: the four wins in the order of the pay table, then a loss.
    constexpr std::array<double, 5> chance = {1.0 / 64, 1.0 / 8, 1.0 / 64, 1.0 / 32, 13.0 / 16};
    constexpr std::array<int, 5> prize = {35, 20, 5, 60, 0};
    std::array<int, 5> seen{};
    double paid = 0;
    for (int i = 0; i < kPulls; ++i) {
        const SlotWin* win = slotWin(spinReels(random));
        const int chips = win ? win->fives * 5 : 0;
        paid += chips;
        std::size_t outcome = 0;
        while (outcome < 4 && prize[outcome] != chips) ++outcome;
        ++seen[outcome];
    }
    for (std::size_t k = 0; k < seen.size(); ++k)
        EXPECT_NEAR(seen[k], kPulls * chance[k], countBound(kPulls, chance[k])) << "outcome " << k;

    // Mean 5 chips a pull; variance E[X²] − 25 = 182.03125 − 25.
    const double sd = std::sqrt(182.03125 - 25.0);
    EXPECT_NEAR(paid / kPulls, 5.0, kSigmas * sd / std::sqrt(double{kPulls}));
}

}  // namespace
}  // namespace delovar::casino
