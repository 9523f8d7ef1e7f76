#pragma once
// The roulette: up to six of twelve fields marked for 10 chips each, then a
// spin; the fewer the marks, the larger the prize.

#include <cstdint>

#include "casino/chips.h"
#include "core/random.h"

namespace delovar::casino {

inline constexpr int kMostMarks = 6;
inline constexpr int kStakeLot = 10;  // a mark takes one package of this lot: 10 chips

// The number the wheel stops on: U × 12 rounded, halves to even. 0 is on no
// field; 0 and 12 come half as often as 1..11.
std::int16_t spinNumber(Random& random);

// The prize for a winning spin with `marks` fields marked (1..6), booked as
// packages of 10 and of 5 chips.
struct RoulettePrize {
    const char* message;
    int tens;
    int fives;
};
const RoulettePrize& roulettePrize(int marks);

}  // namespace delovar::casino
