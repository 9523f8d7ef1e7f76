// Businesses and personal property: every row's texts and numbers, buying
// and selling back, and boxes clicked on what is not owned.

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "played_game.h"

namespace delovar::testing {
namespace {

// One row that can be bought: its key names both the cmd and chk controls. It holds the refusal
// texts for owning it already, for cash and for workers, the upkeep and income as percentages of
// the price, the workers needed, and how much the credit limit grows with the purchase.
struct HoldingCase {
    const char* key;
    const char* ownedTitle;
    const char* ownedText;
    const char* cashText;
    std::int64_t upkeepRate;
    std::int64_t incomeRate;
    std::int16_t workers;
    const char* workersText;
    std::int32_t creditStep;
};

// Every business has an upkeep of 6 percent and an income of 8 percent of its price; the workers
// needed rise from 1 for the bar to 50 for the last row.
const HoldingCase kBusinessCases[] = {
    {"bar", "Уже есть", "У вас уже есть один бар", "Нет наличных", 6, 8, 1, "Нужен 1 рабочий", 10000},
    {"zabegalovka", "Уже есть", "У вас уже есть забегаловка", "Нет наличных", 6, 8, 3, "Нужно иметь хотя бы 3 рабочих",
     20000},
    {"dom", "Уже есть", "У вас уже есть дом", "Нет наличных", 6, 8, 5, "Нужно 5 рабочих", 40000},
    {"hotel3", "Уже есть", "У вас уже есть трёхзвёздночный отель", "Нет наличных", 6, 8, 10, "Нужно 10 рабочих",
     100000},
    {"hotel4", "Уже есть", "У вас уже есть четырёхзвёздночный отель", "Нет наличных", 6, 8, 15, "Нужно 15 рабочих",
     100000},
    {"hotel5", "Уже есть", "У вас уже есть пятизвёздночный отель", "Нет наличных", 6, 8, 20, "Нужно 20 рабочих",
     100000},
    {"airport", "Уже есть", "У вас уже есть аэропорт", "Нет наличных", 6, 8, 30, "Нужно 30 рабочих", 150000},
    {"fabrika", "Уже есть", "У вас уже есть фабрика", "Нет наличных", 6, 8, 40, "Нужно 40 рабочих", 200000},
    {"zavod", "Уже есть", "У вас уже есть завод", "Нет наличных", 6, 8, 50, "Нужно 50 рабочих", 200000},
};

// Property gives no income and needs no workers, so its worker refusal is never tried; its upkeep
// goes from 10 down to 2 percent along the rows.
const HoldingCase kPropertyCases[] = {
    {"motocikl", "Нельзя", "Больше одного мотоцикла иметь нельзя", "У вас денег просто кучами", 10, 0, 0, "", 5000},
    {"car", "Нельзя", "Больше одной мошины иметь вредно", "У вас денег просто кучами", 10, 0, 0, "", 10000},
    {"home", "Нельзя", "У вас есть квартира", "У вас денег просто кучами", 10, 0, 0, "", 50000},
    {"willa", "Нельзя", "У вас есть квартира", "У вас денег просто кучами", 5, 0, 0, "", 300000},
    {"air", "Нельзя", "У вас есть самолёт", "У вас денег просто кучами", 2, 0, 0, "", 500000},
    {"castle", "Нельзя", "У вас есть замок", "У вас нет денег", 2, 0, 0, "", 1500000},
};

// The record's price, paid, upkeep and income, whatever its kind.
struct Record {
    bool owned;
    std::int16_t mark;
    std::int32_t paid, upkeep, income;
};

// Searches the business keys first, then the property keys, and reads income as 0 for property. A
// key in neither list throws, so a misspelt row fails the test.
Record recordOf(const GameState& s, const HoldingCase& c) {
    for (std::size_t i = 0; i < kBusinessKeys.size(); ++i)
        if (kBusinessKeys[i] == c.key) {
            const Business& b = s.businesses[i];
            return {b.owned, b.mark, b.paid, b.upkeep, b.income};
        }
    for (std::size_t i = 0; i < kPropertyKeys.size(); ++i)
        if (kPropertyKeys[i] == c.key) {
            const Property& p = s.property[i];
            return {p.owned, p.mark, p.paid, p.upkeep, 0};
        }
    throw std::logic_error("no such holding");
}

// Returns a reference so that the caller can set the price before buying. The lookup order and the
// throw are those of recordOf.
std::int32_t& priceOf(GameState& s, const HoldingCase& c) {
    for (std::size_t i = 0; i < kBusinessKeys.size(); ++i)
        if (kBusinessKeys[i] == c.key) return s.businesses[i].price;
    for (std::size_t i = 0; i < kPropertyKeys.size(); ++i)
        if (kPropertyKeys[i] == c.key) return s.property[i].price;
    throw std::logic_error("no such holding");
}

// Every row: its refusals in order, its rates and credit step, and a sale
// that returns half the price paid and takes back everything else.
void buyAndSellBack(const HoldingCase& c) {
    SCOPED_TRACE(c.key);
    PlayedGame g;
    GameState& s = g.state();
    const std::string buy = std::string("cmd") + c.key, box = std::string("chk") + c.key;
    // At 6, 8, 2 and 10 percent this price gives 60003, 80004, 20001 and 100005, at 5 percent
    // 50002.5, and half of it, 500025, is exact.
    const std::int32_t price = 1000050;  // × 2, 5, 6, 8 or 10 / 100 ends in a half or not
    priceOf(s, c) = price;

    // Cash is checked before the workers, and one unit short is short.
    s.cash = price - 1;
    // With no workers as well as too little cash, the cash refusal must still be the one shown,
    // which pins the order of the checks.
    s.workers = s.wageCount = 0;
    EXPECT_TRUE(g.refuses(buy, "Нет денег", c.cashText));
    s.cash = price;
    // Rows needing no workers skip this step, so only businesses are tried with one worker too
    // few.
    if (c.workers > 0) {
        s.workers = s.wageCount = static_cast<std::int16_t>(c.workers - 1);
        EXPECT_TRUE(g.refuses(buy, "Нет рабочих", c.workersText));
    }
    s.workers = s.wageCount = c.workers;
    // Nonzero starting totals show that the purchase adds to them rather than replacing them.
    s.expenses = 3;
    s.income = 7;
    s.realEstate = 11;
    // Kept to compare the credit limit after the purchase and again after the sale.
    const GameState before = s;

    EXPECT_EQ(g.click(buy), Lines{});
    const Record bought = recordOf(s, c);
    EXPECT_TRUE(bought.owned);
    EXPECT_EQ(bought.mark, 1);
    EXPECT_EQ(bought.paid, price);
    // The expected figures use percentOf and addPercent themselves. Expenses use addPercent
    // because the rounded sum can differ from adding the rounded upkeep, as the bar test below
    // shows.
    EXPECT_EQ(bought.upkeep, percentOf(price, c.upkeepRate));
    EXPECT_EQ(bought.income, percentOf(price, c.incomeRate));
    EXPECT_EQ(s.expenses, addPercent(3, price, c.upkeepRate));
    EXPECT_EQ(s.income, 7 + bought.income);
    EXPECT_EQ(s.cash, 0) << "cash equal to the price is enough";
    EXPECT_EQ(s.realEstate, 11 + price);
    EXPECT_EQ(s.creditLimit, before.creditLimit + c.creditStep);
    EXPECT_EQ(g.control(box).value, 1);
    EXPECT_EQ(g.control("txtnedvizimost").text, decimal(11 + price));

    // With only 5 in cash the expected refusal is still the owned one, so owning the row is
    // checked before the cash.
    s.cash = 5;
    EXPECT_TRUE(g.refuses(buy, c.ownedTitle, c.ownedText));

    // Clicking the box of an owned row sells it and returns half the price.
    EXPECT_EQ(g.click(box), Lines{});
    EXPECT_FALSE(recordOf(s, c).owned);
    EXPECT_EQ(recordOf(s, c).mark, 0);
    EXPECT_EQ(s.cash, 5 + price / 2);
    // Expenses lose the stored upkeep, not the amount added at purchase, so they need not come
    // back to 3.
    EXPECT_EQ(s.expenses, addPercent(3, price, c.upkeepRate) - bought.upkeep);
    EXPECT_EQ(s.income, 7);
    EXPECT_EQ(s.realEstate, 11);
    EXPECT_EQ(s.creditLimit, before.creditLimit);
    EXPECT_EQ(g.control(box).value, 0);
    EXPECT_EQ(g.control("txtnalichnie").text, decimal(5 + price / 2));
}

TEST(Businesses, EveryRowBuysAndSellsBack) {
    for (const HoldingCase& c : kBusinessCases) buyAndSellBack(c);
}

TEST(Property, EveryRowBuysAndSellsBack) {
    for (const HoldingCase& c : kPropertyCases) buyAndSellBack(c);
}

// The cases fit rounding the sum half to even: 0 + 601.5 becomes 602, 1 + 601.5 = 602.5 becomes
// 602, a rise of 601, and 201 + 601.5 = 802.5 becomes 802.
TEST(Businesses, TheBarAtAnOddPriceAddsToExpensesByTheirParity) {
    // 10025 × 6 / 100 = 601.5: the upkeep is 602, the expenses grow by 602 or 601.
    for (const auto& [expenses, grown] :
         {std::pair{0, 602}, std::pair{1, 601}, std::pair{150, 602}, std::pair{201, 601}}) {
        PlayedGame g;
        GameState& s = g.state();
        s.businesses[Bar].price = 10025;
        s.workers = s.wageCount = 1;
        s.expenses = expenses;
        g.click("cmdbar");
        EXPECT_EQ(s.businesses[Bar].upkeep, 602);
        EXPECT_EQ(s.expenses, expenses + grown) << expenses;
    }
}

// Bought in order: the bar adds 630, then 630 + 1261.5 = 1891.5 goes to the even 1892, so the
// diner adds 1262, and 1892 + 2400.6 = 4292.6 becomes 4293, so the house adds 2401. Income is 840,
// 1682 and 3200.8 rounded to 3201.
TEST(Businesses, SellingOneTakesOffOnlyItsOwnFigures) {
    PlayedGame g;
    GameState& s = g.state();
    s.cash = 1000000;
    s.workers = s.wageCount = 5;
    s.businesses[Bar].price = 10500;
    s.businesses[Diner].price = 21025;
    s.businesses[House].price = 40010;
    for (const char* buy : {"cmdbar", "cmdzabegalovka", "cmddom"}) g.click(buy);
    EXPECT_EQ(s.expenses, 630 + 1262 + 2401);  // 1261.5 rounded up beside an even total
    EXPECT_EQ(s.income, 840 + 1682 + 3201);

    g.click("chkzabegalovka");
    // The sale takes off the diner's stored upkeep and its income only.
    EXPECT_EQ(s.expenses, 630 + 1262 + 2401 - s.businesses[Diner].upkeep);
    EXPECT_EQ(s.income, 840 + 3201);
    EXPECT_TRUE(s.businesses[Bar].owned);
    EXPECT_TRUE(s.businesses[House].owned);

    // Dismissing every worker keeps every business with its figures.
    for (int i = 0; i < 5; ++i) g.click("cmdrabocisell");
    EXPECT_TRUE(s.businesses[Bar].owned);
    EXPECT_EQ(s.income, 840 + 3201);
}

// On a row not owned, the box only flips its own value, 1 then 0, and sells nothing; the whole
// state is compared after each click.
TEST(Holdings, ABoxClickedOnWhatIsNotOwnedChangesNoValue) {
    for (const char* key : {"bar", "zavod", "motocikl", "castle"}) {
        PlayedGame g;
        const std::string box = std::string("chk") + key;
        const GameState before = g.state();
        EXPECT_EQ(g.click(box), Lines{});
        EXPECT_EQ(g.state(), before) << key;
        EXPECT_EQ(g.control(box).value, 1) << key;
        g.click(box);
        EXPECT_EQ(g.control(box).value, 0) << key;
        EXPECT_EQ(g.state(), before) << key;
    }
}

// 2147483100 plus the bar's 600 passes 2147483647. So the click shows one message and leaves the
// state and the box as they were, cash and workers included.
TEST(Holdings, APurchaseWhoseExpensesWouldNotFitIsUndoneWhole) {
    PlayedGame g;
    GameState& s = g.state();
    s.expenses = 2147483100;  // the bar's 600 would pass the 32-bit limit
    s.workers = s.wageCount = 1;
    const GameState before = s;
    const Lines seen = g.click("cmdbar");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("message \"Слишком много\"", 0), 0u) << seen[0];
    EXPECT_EQ(s, before);
    EXPECT_EQ(g.control("chkbar").value, 0);
}

}  // namespace
}  // namespace delovar::testing
