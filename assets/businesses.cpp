// Nine businesses: each needs workers on the payroll to be bought, earns 8% of
// its price and costs 6% every season.

#include <array>

#include "assets/holdings.h"
#include "assets/install_parts.h"

namespace delovar {
namespace {

// Builds one business's terms in HoldingTerms field order: every business shares the titles and
// the rates, so 6 lands in upkeepRate and 8 in incomeRate, and only the texts, the worker count
// and the credit step differ.
constexpr HoldingTerms business(std::string_view ownedText, std::int16_t workers, std::string_view workersText,
                                std::int32_t creditStep) {
    return {"Уже есть", ownedText, "Нет наличных", 6, 8, workers, workersText, creditStep};
}

// In the order of kBusinessKeys.
constexpr std::array<HoldingTerms, 9> kBusinesses = {
    business("У вас уже есть один бар", 1, "Нужен 1 рабочий", 10000),
    business("У вас уже есть забегаловка", 3, "Нужно иметь хотя бы 3 рабочих", 20000),
    business("У вас уже есть дом", 5, "Нужно 5 рабочих", 40000),
    business("У вас уже есть трёхзвёздночный отель", 10, "Нужно 10 рабочих", 100000),
    business("У вас уже есть четырёхзвёздночный отель", 15, "Нужно 15 рабочих", 100000),
    business("У вас уже есть пятизвёздночный отель", 20, "Нужно 20 рабочих", 100000),
    business("У вас уже есть аэропорт", 30, "Нужно 30 рабочих", 150000),
    business("У вас уже есть фабрика", 40, "Нужно 40 рабочих", 200000),
    business("У вас уже есть завод", 50, "Нужно 50 рабочих", 200000),
};

}  // namespace

void installBusinessRules(Rules& rules) {
    // The lambda captures nothing, so it converts to the HoldingOf function pointer; index i picks
    // the same row in kBusinesses and s.businesses.
    installHoldings(rules, kBusinessKeys, kBusinesses, [](GameState& s, std::size_t i) {
        Business& b = s.businesses[i];
        // Income is passed, so a purchase sets it from incomeRate and adds it to the season's
        // income, and a sale takes it back off.
        return Holding{b.owned, b.mark, b.price, b.paid, b.upkeep, &b.income};
    });
}

}  // namespace delovar
