/*
 * Draws the starting price of each of the 19 priced items and writes them into the main window's
 * price boxes. Each row of kRows holds a box name, a span, a base, an optional year term and an
 * accessor that returns a reference to the price field in GameState. Because of that accessor,
 * drawPrices and showPrices walk one table in one order. drawPrices reseeds, writes every price
 * and then calls showPrices. showPrices only copies the state's current prices into the boxes, so
 * it can also be called on its own.
 */
#include "game/price_list.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar {
namespace {

// One priced item, where price = draw × span + base + year term, and the year term is 0 unless
// byYear. Example with the lawyer row (span 3000, base 30000, shift 0): a draw of 0.5 in year 2000
// gives 1500 + 30000 + 2000 = 33500.
struct PriceRow {
    std::string_view box;
    std::int32_t span;
    std::int32_t base;
    int yearShift;  // the year term is god + yearShift
    bool byYear;
    // A captureless lambda converts to this function pointer. It returns a reference, so the same
    // row serves both to write the drawn price and to read it for display.
    std::int32_t& (*price)(GameState&);
};

// In the order of the draws.
const std::array<PriceRow, 19> kRows = {{
    {kWorkerPriceBox, 1000, 1000, -1500, true, [](GameState& s) -> std::int32_t& { return s.workerPrice; }},
    {kStaffPriceBoxes[Doctor], 1000, 15000, -1500, true, [](GameState& s) -> std::int32_t& { return s.doctorPrice; }},
    {kStaffPriceBoxes[Lawyer], 3000, 30000, 0, true, [](GameState& s) -> std::int32_t& { return s.lawyerPrice; }},
    {kStaffPriceBoxes[Guards], 10000, 50000, 1500, true, [](GameState& s) -> std::int32_t& { return s.guardsPrice; }},
    {kBusinessPriceBoxes[Bar], 1000, 10000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Bar].price; }},
    {kBusinessPriceBoxes[Diner], 2000, 20000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Diner].price; }},
    {kBusinessPriceBoxes[House], 5000, 40000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[House].price; }},
    {kBusinessPriceBoxes[Hotel3], 20000, 100000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel3].price; }},
    {kBusinessPriceBoxes[Hotel4], 40000, 330000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel4].price; }},
    {kBusinessPriceBoxes[Hotel5], 100000, 485000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel5].price; }},
    {kBusinessPriceBoxes[Airport], 200000, 700000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Airport].price; }},
    {kBusinessPriceBoxes[Factory], 300000, 1000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Factory].price; }},
    {kBusinessPriceBoxes[Plant], 1000000, 2000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Plant].price; }},
    {kPropertyPriceBoxes[Motorcycle], 500, 500, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Motorcycle].price; }},
    {kPropertyPriceBoxes[Car], 2000, 2000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Car].price; }},
    {kPropertyPriceBoxes[Flat], 3000, 5000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Flat].price; }},
    {kPropertyPriceBoxes[Villa], 20000, 200000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Villa].price; }},
    {kPropertyPriceBoxes[Plane], 50000, 500000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Plane].price; }},
    {kPropertyPriceBoxes[Palace], 200000, 1000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Palace].price; }},
}};

}  // namespace

// The rows are drawn in kRows order, so reordering the table changes which draw each price
// receives.
void drawPrices(Game& game) {
    GameState& s = game.state();
    // The generator is reseeded from the clock once, before any draw, so every price of one start
    // comes from a single fresh sequence.
    game.random().reseedFromClock();
    for (const PriceRow& row : kRows) {
        // For the worker and doctor rows the term is year − 1500, and for the guards it is year +
        // 1500.
        const double yearTerm = row.byYear ? s.year + row.yearShift : 0;
        const double exact = game.random().uniform() * row.span + row.base + yearTerm;
        // The sum is computed in double, rounded by roundHalfEven and passed through fit32 under
        // the label "цена" before it is stored.
        row.price(s) = fit32(roundHalfEven(exact), "цена");
    }
    showPrices(game);
}

void showPrices(Game& game) {
    GameState& s = game.state();
    WindowModel& w = game.main();
    // The box references are resolved only on the first call, from that call's window; every later
    // call reuses them.
    static const std::vector<ControlRef> boxes = [&w] {
        std::vector<ControlRef> found;
        for (const PriceRow& row : kRows) found.push_back(w.form().ref(row.box));
        return found;
    }();
    // boxes[i] matches kRows[i] because both were built in kRows order.
    for (std::size_t i = 0; i < kRows.size(); ++i) w[boxes[i]].text = decimal(kRows[i].price(s));
}

}  // namespace delovar
