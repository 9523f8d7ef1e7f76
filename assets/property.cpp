// Six pieces of personal property: they earn nothing, cost a share of their
// price every season, raise the credit limit and are what the ladder asks for.

#include <array>

#include "assets/holdings.h"
#include "assets/install_parts.h"

namespace delovar {
namespace {

constexpr HoldingTerms piece(std::string_view ownedText, std::string_view cashText, std::int64_t upkeepRate,
                             std::int32_t creditStep) {
    return {"Нельзя", ownedText, cashText, upkeepRate, 0, 0, {}, creditStep};
}

// In the order of kPropertyKeys. The villa borrows the flat's message.
constexpr std::array<HoldingTerms, 6> kProperty = {
    piece("Больше одного мотоцикла иметь нельзя", "У вас денег просто кучами", 10, 5000),
    piece("Больше одной мошины иметь вредно", "У вас денег просто кучами", 10, 10000),
    piece("У вас есть квартира", "У вас денег просто кучами", 10, 50000),
    piece("У вас есть квартира", "У вас денег просто кучами", 5, 300000),
    piece("У вас есть самолёт", "У вас денег просто кучами", 2, 500000),
    piece("У вас есть замок", "У вас нет денег", 2, 1500000),
};

}  // namespace

void installPropertyRules(Rules& rules) {
    installHoldings(rules, kPropertyKeys, kProperty, [](GameState& s, std::size_t i) {
        Property& p = s.property[i];
        return Holding{p.owned, p.mark, p.price, p.paid, p.upkeep, nullptr};
    });
}

}  // namespace delovar
