#include "qt/charts/chart_scale.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace delovar::qt {
namespace {

std::int64_t floorMultiple(std::int64_t value, std::int64_t step) {
    std::int64_t quotient = value / step;
    if (value % step != 0 && value < 0) --quotient;
    return quotient * step;
}

std::int64_t ceilMultiple(std::int64_t value, std::int64_t step) {
    std::int64_t quotient = value / step;
    if (value % step != 0 && value > 0) ++quotient;
    return quotient * step;
}

}  // namespace

ValueScale niceValueScale(std::int64_t minimum, std::int64_t maximum, int maxIntervals) {
    minimum = std::clamp(minimum, -kScaleValueLimit, kScaleValueLimit);
    maximum = std::clamp(maximum, -kScaleValueLimit, kScaleValueLimit);
    if (minimum > maximum) std::swap(minimum, maximum);
    if (minimum == maximum) {
        // A flat line sits in the middle of a tenth of its value each way.
        const std::int64_t margin = std::max<std::int64_t>(1, std::abs(minimum) / 10);
        if (minimum == 0) {
            maximum = 1;
        } else {
            minimum -= margin;
            maximum += margin;
        }
    }
    maxIntervals = std::max(2, maxIntervals);

    // Tenths of a power of ten: 2.5 is a round step only from 10 up.
    constexpr std::array<std::int64_t, 4> kTenths = {10, 20, 25, 50};
    ValueScale scale;
    for (std::int64_t power = 1; power <= kScaleValueLimit * 10; power *= 10) {
        for (const std::int64_t tenths : kTenths) {
            if (power == 1 && tenths == 25) continue;
            scale.step = power * tenths / 10;
            scale.low = floorMultiple(minimum, scale.step);
            scale.high = ceilMultiple(maximum, scale.step);
            // Counted in 64 bits: with a fine step the count itself outgrows an int.
            if ((scale.high - scale.low) / scale.step <= maxIntervals) return scale;
        }
    }
    return scale;  // the coarsest step covers any range in two intervals
}

int niceYearStep(double pixelsPerYear, double labelSpace) {
    constexpr std::array<int, 3> kMultiples = {1, 2, 5};
    constexpr int kLargest = 100'000;
    for (int power = 1; power <= kLargest; power *= 10)
        for (const int multiple : kMultiples)
            if (multiple * power * pixelsPerYear >= labelSpace) return multiple * power;
    return kLargest;
}

}  // namespace delovar::qt
