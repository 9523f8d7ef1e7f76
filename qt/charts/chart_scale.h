#pragma once
// Round steps for the axes: values on 1, 2, 2.5 or 5 times a power of ten,
// years on 1, 2 or 5 times a power of ten. Whole numbers throughout, in 64
// bits, so that the game's ±2^31 and the round ticks beyond it never
// overflow.

#include <cstdint>

namespace delovar::qt {

// Ticks low, low + step, ... high, all multiples of step.
struct ValueScale {
    std::int64_t low = 0;
    std::int64_t high = 1;
    std::int64_t step = 1;

    int intervals() const { return static_cast<int>((high - low) / step); }
    std::int64_t tick(int index) const { return low + step * index; }
};

// Values the scale takes in: the game's reach with ample room, yet far from
// where 64-bit ticks could overflow.
inline constexpr std::int64_t kScaleValueLimit = 1'000'000'000'000'000;  // 10^15

// The finest round scale that covers minimum..maximum in at most
// `maxIntervals` steps (at least 2 are allowed). A single value gets a scale
// around it; values beyond ±kScaleValueLimit are taken as the limit.
ValueScale niceValueScale(std::int64_t minimum, std::int64_t maximum, int maxIntervals);

// The smallest round number of years between labels that leaves
// `labelSpace` pixels per label when a year takes `pixelsPerYear`.
int niceYearStep(double pixelsPerYear, double labelSpace);

}  // namespace delovar::qt
