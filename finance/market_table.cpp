/*
 * Holds the market's fixed data: the news table that drawNews searches, the five news texts by
 * severity, and each company's rise and penalty for moveMarket. The news table is built once on
 * first use. A row's cells hold one, two, three, four and five draws, for severities 5 down to 1.
 * One draw may sit in cells of several rows, and then it hits each of those companies.
 */
#include "finance/market_table.h"

namespace delovar {

const std::array<CompanyNews, 10>& newsTable() {
    // Each row: its cells for severity 5, 4, 3, 2 and 1.
    static const std::array<CompanyNews, 10> table = {{
        {Oil, "RussianOIL", {{{53}, {20, 52}, {21, 64, 149}, {22, 33, 80, 91}, {43, 92, 103, 104, 148}}}},
        {Ntt, "NTT", {{{114}, {13, 65}, {93, 121, 128}, {81, 129, 138, 146}, {36, 66, 105, 130, 139}}}},
        {Gramada, "Gramada", {{{54}, {82, 122}, {1, 67, 106}, {23, 37, 41, 131}, {2, 28, 115, 140, 141}}}},
        {Kodak, "Kodak", {{{50}, {11, 55}, {68, 94, 132}, {10, 25, 83, 107}, {35, 95, 108, 116, 123}}}},
        {Microsoft, "Microsoft", {{{69}, {42, 84}, {24, 56, 109}, {4, 14, 70, 96}, {3, 49, 110, 117, 124}}}},
        {Ibm, "IBM", {{{8}, {142, 143}, {31, 71, 118}, {9, 44, 85, 125}, {57, 72, 97, 133, 147}}}},
        {CocaCola, "CocaCola", {{{58}, {27, 73}, {5, 6, 34}, {13, 51, 59, 74}, {7, 32, 43, 75, 86}}}},
        {Microsystem, "Microsystem", {{{87}, {98, 111}, {26, 60, 126}, {15, 38, 46, 119}, {19, 76, 88, 99, 100}}}},
        {Creative, "Creative", {{{150}, {30, 47}, {61, 112, 144}, {16, 29, 39, 62}, {17, 77, 89, 120, 145}}}},
        {Misumi, "Misumi", {{{113}, {90, 101}, {48, 78, 134}, {18, 63, 127, 135}, {79, 90, 102, 136, 137}}}},
    }};
    return table;
}

std::string_view newsTemplate(int severity) {
    static constexpr std::array<std::string_view, kWorstSeverity> kTemplates = {
        "Цены на акции снижаются",
        "Цены на акции резко упали",
        "Акции дешевеют",
        "Похоже у этой компании неприятности",
        "Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию",
    };
    // Severity 1 picks the first text and 5 the last; anything outside 1 to 5 makes at() throw
    // std::out_of_range.
    return kTemplates.at(static_cast<std::size_t>(severity - 1));
}

// Indexed by a company's position in the state's company array, as moveMarket reads it, not by the
// news table's row order.
const std::array<MarketMove, 10> kMarketMoves = {{
    {400000, 300000},  // microsoft
    {300000, 250000},  // ibm
    {440000, 250000},  // mechta
    {300000, 400000},  // oil
    {200000, 140000},  // microsystem
    {100000, 100000},  // creative
    {260000, 200000},  // ntt
    {160000, 60000},   // gramada
    {160000, 100000},  // misumi
    {220000, 190000},  // kodak
}};

}  // namespace delovar
