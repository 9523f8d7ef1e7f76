#pragma once
// The slot machine "Лохотрон": three reels of three faces, 5 chips a pull,
// four winning combinations paid into the 5-chip lot.

#include <array>

#include "core/random.h"

namespace delovar::casino {

inline constexpr int kPullLot = 5;  // a pull takes one package of this lot: 5 chips

// What a reel shows, by its draw U × 2 rounded: 0 a smile (1/4), 1 a straight
// mouth (1/2), 2 a frown (1/4).
enum class Face { Smile, Straight, Frown };
using Reels = std::array<Face, 3>;

// Draws reel 1, then 2, then 3.
Reels spinReels(Random& random);

struct SlotWin {
    Reels reels;
    const char* message;
    int fives;  // 5-chip packages paid
};
// The winning combination the reels show, or nullptr for a losing pull.
const SlotWin* slotWin(const Reels& reels);

}  // namespace delovar::casino
