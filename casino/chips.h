#pragma once
// The casino window's own variables and the chip bookkeeping that the
// roulette and the slot machine share. Chips come in six lots, one per
// package size; each lot counts its packages and the chips they make.

#include <array>
#include <cstdint>
#include <optional>

namespace delovar::casino {

struct ChipLot {
    std::int16_t count = 0;  // packages held
    std::int16_t chips = 0;  // always count × the package size
    bool operator==(const ChipLot&) const = default;
};

// One package size on sale: its size in chips and its price.
struct Package {
    std::int16_t size;
    std::int32_t price;
};

inline constexpr std::array<Package, 6> kPackages = {{
    {5, 20000},
    {10, 35000},
    {30, 100000},
    {50, 150000},
    {60, 190000},
    {100, 300000},
}};

// Every chip goes back at this price when the player leaves.
inline constexpr std::int32_t kChipExchangePrice = 2500;

inline constexpr int kFields = 12;  // roulette fields 1..12; index 0 is no field

// The variables of one casino visit; a new window starts with all of them at zero.
struct Casino {
    std::int32_t cash = 0;
    std::array<ChipLot, kPackages.size()> lots{};  // in the order of kPackages
    std::int32_t chipCount = 0;
    std::int16_t bets = 0;
    std::array<std::int16_t, kFields + 1> marked{};  // -1 while field i is marked
    std::int16_t drawnNumber = 0;

    bool operator==(const Casino&) const = default;
};

// Position of package size n in kPackages, or nullopt for a size on no row.
std::optional<std::size_t> lotIndex(int size);
// The lot of package size n (5, 10, 30, 50, 60 or 100).
ChipLot& lot(Casino& casino, int size);
const ChipLot& lot(const Casino& casino, int size);

// Adds (or with a negative count takes) whole packages to the lot of size n;
// refused with Overflow when a count or its chips would leave 16 bits.
void addPackages(Casino& casino, int size, int packages);

// Buys one package of row i of kPackages. False, changing nothing, when the
// cash does not cover its price.
bool buyPackage(Casino& casino, std::size_t row);

// Breaks larger lots into 10-chip packages (`tusovka`) or into 5-chip
// packages (`tusovkaloh`); each step at most once per call. The number of
// chips held does not change.
void breakIntoTens(Casino& casino);
void breakIntoFives(Casino& casino);

// The six lots' chips added in 16 bits: Overflow past 32767.
std::int16_t totalChips(const Casino& casino);

// The cash the player leaves with: vsegofishek × 2500 + deneg, checked to 32 bits.
std::int32_t exchangeValue(const Casino& casino);

}  // namespace delovar::casino
