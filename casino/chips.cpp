/*
 * Keeps the chips of one casino visit. It finds a lot by package size, adds or takes packages,
 * buys, breaks large packages into smaller ones, totals and exchanges. addPackages and buyPackage
 * work on a copy and write it back only after every 16-bit check has passed, so an Overflow leaves
 * the lot or visit they were changing as it was.
 */
#include "casino/chips.h"

#include <stdexcept>

#include "core/numbers.h"

namespace delovar::casino {
namespace {

constexpr const char* kChipsName = "фишки";

// One step of breaking a lot: `packages` packages of size `from`, when the
// lot holds that many, become the same chips in packages of the target size.
struct BreakStep {
    int from;
    int packages;
};

// Steps run in the order given, and each sees the lots left by the earlier ones. For example, into
// tens, one 100-package becomes 100 × 1 / 10 = 10 tens, and the step {5, 2} turns two fives into 2
// × 5 / 10 = 1 ten.
void runBreakSteps(Casino& casino, int into, std::initializer_list<BreakStep> steps) {
    for (const BreakStep& step : steps) {
        // A step whose lot holds fewer packages than it needs is skipped whole, never done in
        // part.
        if (lot(casino, step.from).count < step.packages) continue;
        addPackages(casino, step.from, -step.packages);
        addPackages(casino, into, step.packages * step.from / into);
    }
}

}  // namespace

std::optional<std::size_t> lotIndex(int size) {
    for (std::size_t i = 0; i < kPackages.size(); ++i)
        if (kPackages[i].size == size) return i;
    return std::nullopt;
}

ChipLot& lot(Casino& casino, int size) {
    const auto i = lotIndex(size);
    if (!i) throw std::logic_error("no chip package of size " + std::to_string(size));
    return casino.lots[*i];
}

// The const overload reuses the non-const lookup and only reads the lot it returns.
const ChipLot& lot(const Casino& casino, int size) { return lot(const_cast<Casino&>(casino), size); }

void addPackages(Casino& casino, int size, int packages) {
    ChipLot& l = lot(casino, size);
    ChipLot next = l;
    add16(next.count, packages, kChipsName);
    // The product is taken in 64 bits, so add16 sees it before it is cut to 16 bits.
    add16(next.chips, std::int64_t{packages} * size, kChipsName);
    l = next;
}

bool buyPackage(Casino& casino, std::size_t row) {
    const Package& p = kPackages.at(row);
    // Cash equal to the price is enough: 20000 buys one 5-chip package and leaves 0.
    if (casino.cash < p.price) return false;
    Casino next = casino;
    next.cash -= p.price;
    addPackages(next, p.size, 1);
    totalChips(next);  // a package past the limit of chips held is refused
    casino = next;
    return true;
}

void breakIntoTens(Casino& casino) { runBreakSteps(casino, 10, {{100, 1}, {60, 1}, {50, 1}, {30, 1}, {5, 2}}); }

void breakIntoFives(Casino& casino) { runBreakSteps(casino, 5, {{100, 1}, {60, 1}, {50, 1}, {30, 1}, {10, 1}}); }

std::int16_t totalChips(const Casino& casino) {
    std::int16_t total = 0;
    for (const ChipLot& l : casino.lots) add16(total, l.chips, kChipsName);
    return total;
}

std::int32_t exchangeValue(const Casino& casino) {
    // This uses chipCount as the refresh last stored it, not a fresh total. For example, 12 chips
    // and 1000 cash give 12 × 2500 + 1000 = 31000. The product is taken in 64 bits so that fit32
    // can judge it.
    return fit32(std::int64_t{casino.chipCount} * kChipExchangePrice + casino.cash, "наличные");
}

}  // namespace delovar::casino
