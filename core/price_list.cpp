/*
 * Draws the season's nineteen prices and shows them in the main window, both driven by one table.
 * Each row pairs a main-window box with an accessor into GameState, plus the floor and spread of
 * its draw and whether the year enters the price. drawPrices reseeds the shared Random, draws the
 * rows in table order, stores each rounded price, then calls showPrices. showPrices only copies
 * the stored values into their boxes. The row order therefore fixes which draw of the stream each
 * price receives.
 */
#include "core/price_list.h"

#include <array>
#include <cstdint>

#include "core/game.h"
#include "core/numbers.h"

namespace delovar {
namespace {

struct PriceRow {
    const char* box;
    // Scales a uniform draw in [0, 1), so the draw adds between 0 and span to base before
    // rounding; a draw near 1 can round up to base + span itself.
    std::int32_t span;
    std::int32_t base;
    int yearShift;  // the year term is god + yearShift
    // When false the year term is zero and yearShift is not read.
    bool byYear;
    // Returns a reference, so the same accessor serves the write in drawPrices and the read in
    // showPrices.
    std::int32_t& (*price)(GameState&);
};

// In the order of the draws.
const std::array<PriceRow, 19> kRows = {{
    {"txtcenarabochego", 1000, 1000, -1500, true, [](GameState& s) -> std::int32_t& { return s.workerPrice; }},
    {"txtcenavrach", 1000, 15000, -1500, true, [](GameState& s) -> std::int32_t& { return s.doctorPrice; }},
    {"txtcenaadvokat", 3000, 30000, 0, true, [](GameState& s) -> std::int32_t& { return s.lawyerPrice; }},
    {"txtcenaohrana", 10000, 50000, 1500, true, [](GameState& s) -> std::int32_t& { return s.guardsPrice; }},
    {"txtcenabara", 1000, 10000, 0, false, [](GameState& s) -> std::int32_t& { return s.businesses[Bar].price; }},
    {"txtcenazabegalovki", 2000, 20000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Diner].price; }},
    {"txtcenadoma", 5000, 40000, 0, false, [](GameState& s) -> std::int32_t& { return s.businesses[House].price; }},
    {"txtcenahotel3", 20000, 100000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel3].price; }},
    {"txtcenahotel4", 40000, 330000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel4].price; }},
    {"txtcenahotel5", 100000, 485000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Hotel5].price; }},
    {"txtcenaairporta", 200000, 700000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Airport].price; }},
    {"txtcenafabriki", 300000, 1000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Factory].price; }},
    {"txtcenazavoda", 1000000, 2000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.businesses[Plant].price; }},
    {"txtcenamotocikl", 500, 500, 0, false, [](GameState& s) -> std::int32_t& { return s.property[Motorcycle].price; }},
    {"txtcenacar", 2000, 2000, 0, false, [](GameState& s) -> std::int32_t& { return s.property[Car].price; }},
    {"txtcenahome", 3000, 5000, 0, false, [](GameState& s) -> std::int32_t& { return s.property[Flat].price; }},
    {"txtcenawilla", 20000, 200000, 0, false, [](GameState& s) -> std::int32_t& { return s.property[Villa].price; }},
    {"txtcenaair", 50000, 500000, 0, false, [](GameState& s) -> std::int32_t& { return s.property[Plane].price; }},
    {"txtcenacastle", 200000, 1000000, 0, false,
     [](GameState& s) -> std::int32_t& { return s.property[Palace].price; }},
}};

}  // namespace

// Example for the worker row in year 2000 with a draw of 0.25: 0.25 × 1000 + 1000 + (2000 − 1500)
// = 1750. The stream is reseeded before the first row, so each call starts a new sequence from the
// clock.
void drawPrices(Game& game) {
    GameState& s = game.state();
    game.random().reseedFromClock();
    for (const PriceRow& row : kRows) {
        const double yearTerm = row.byYear ? s.year + row.yearShift : 0;
        const double exact = game.random().uniform() * row.span + row.base + yearTerm;
        // An Overflow here leaves the rows before it already stored and skips showPrices.
        row.price(s) = fit32(roundHalfEven(exact), "цена");
    }
    showPrices(game);
}

// Reads the stored prices and draws nothing.
void showPrices(Game& game) {
    GameState& s = game.state();
    for (const PriceRow& row : kRows) game.main()[row.box].text = decimal(row.price(s));
}

}  // namespace delovar
