/*
 * Cuts a 32-bit Mersenne twister to 24-bit uniform draws and scales them to whole numbers.
 */
#include "core/random.h"

#include <chrono>

#include "core/numbers.h"

namespace delovar {

int drawScaled(Random& random, int n) { return static_cast<int>(roundHalfEven(random.uniform() * n)); }

// The top 24 of 32 bits, divided by 2^24.
double SeededRandom::uniform() { return static_cast<double>(engine_() >> 8) / 16777216.0; }

void SeededRandom::reseedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace delovar
