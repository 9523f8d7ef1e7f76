/*
 * Checked arithmetic for the rules: half-to-even rounding, percentages, and narrowing to 32 or 16
 * bits. Each function throws Overflow, named by its what text, rather than wrap. Game's dispatch
 * catches that and undoes the action.
 */
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace delovar {

// value_ keeps the bare name, without the "overflow: " prefix, for the rules' refused hook.
Overflow::Overflow(std::string what) : std::runtime_error("overflow: " + what), value_(std::move(what)) {}

std::int64_t roundHalfEven(double x) {
    // 2^62 keeps every later 64-bit sum of two such values exact.
    constexpr double limit = 4611686018427387904.0;
    if (!std::isfinite(x) || x >= limit || x <= -limit) throw Overflow("число");
    double whole = std::floor(x);
    const double frac = x - whole;
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, the floor is -3 and
    // fmod(-3, 2) is -1, so the result is -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int64_t>(whole);
}

std::int64_t percentOf(std::int64_t amount, std::int64_t rate) {
    // The product is exact in 64 bits before dividing, so 250 at 3 percent is 7.5, which rounds to
    // 8.
    return roundHalfEven(static_cast<double>(amount * rate) / 100.0);
}

std::int64_t addPercent(std::int64_t total, std::int64_t amount, std::int64_t rate) {
    // The total and the percentage are added before rounding, so only one rounding happens.
    return roundHalfEven(static_cast<double>(total) + static_cast<double>(amount * rate) / 100.0);
}

std::int32_t fit32(std::int64_t v, const char* what) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw Overflow(what);
    return static_cast<std::int32_t>(v);
}

std::int16_t fit16(std::int64_t v, const char* what) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw Overflow(what);
    return static_cast<std::int16_t>(v);
}

void add32(std::int32_t& target, std::int64_t delta, const char* what) {
    // The sum is widened to 64 bits first, so it is checked before narrowing and cannot wrap.
    target = fit32(std::int64_t{target} + delta, what);
}

void add16(std::int16_t& target, std::int64_t delta, const char* what) {
    target = fit16(std::int64_t{target} + delta, what);
}

std::string decimal(std::int64_t v) { return std::to_string(v); }

}  // namespace delovar
