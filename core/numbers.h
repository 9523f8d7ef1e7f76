#pragma once
// Whole-number arithmetic of the game: money is signed 32-bit, counts and
// levels signed 16-bit. Products are formed in 64 bits; only a stored result
// is checked against its width, and a result that does not fit is refused
// with an Overflow instead of wrapping around.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace delovar {

// Thrown when a stored result would leave its width. `what` names the value
// for the player ("наличные", "расход в сезон", ...).
class Overflow : public std::runtime_error {
public:
    explicit Overflow(std::string what);
    const std::string& value() const { return value_; }

private:
    std::string value_;
};

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Throws Overflow("число") when x is not finite or far outside 64 bits.
std::int64_t roundHalfEven(double x);

// amount × rate / 100, the division in floating point, rounded half to even.
std::int64_t percentOf(std::int64_t amount, std::int64_t rate);

// A running total that receives a percentage share: the sum is rounded as a
// whole, not the share (total 1 + 1505 × 10 / 100 = 151.5 -> 152).
std::int64_t addPercent(std::int64_t total, std::int64_t amount, std::int64_t rate);

// Narrowing to a stored width; throws Overflow(what) when v does not fit.
std::int32_t fit32(std::int64_t v, const char* what);
std::int16_t fit16(std::int64_t v, const char* what);

// Checked updates of a stored value: target = target + delta, refused on overflow.
void add32(std::int32_t& target, std::int64_t delta, const char* what);
void add16(std::int16_t& target, std::int64_t delta, const char* what);

// Plain decimal text: no grouping, no leading blank, "-" when negative.
std::string decimal(std::int64_t v);

}  // namespace delovar
