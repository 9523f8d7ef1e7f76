/*
 * Lists the figures a journal history entry records and reads them from a game state, and ranks
 * ended games in the record table. Names come from kFigures and then, for each company key, its
 * buy price, sell price and percent. historyEntry appends values in the same order from
 * state.companies, so a name's position in historyFigures() is its value's position in
 * entry.figures. That holds only while state.companies follows kCompanyKeys' order.
 */
#include <array>
#include <limits>

#include "forms/names.h"
#include "journal/journal.h"

namespace delovar {
namespace {

using Figure = std::int32_t (*)(const GameState&);

// A figure's outward name with the function that reads it from a state.
struct NamedFigure {
    std::string_view name;
    Figure read;
};

// The position in this table is the figure's index in every entry, so the order must not change
// independently of historyFigures().
constexpr std::array<NamedFigure, 13> kFigures = {{
    {"god", [](const GameState& s) -> std::int32_t { return s.year; }},
    {"nomersezona", [](const GameState& s) -> std::int32_t { return s.seasonNumber; }},
    {"vozrast", [](const GameState& s) -> std::int32_t { return s.age; }},
    {"nalichnie", [](const GameState& s) { return s.cash; }},
    {"nedvizimost", [](const GameState& s) { return s.realEstate; }},
    {"bank", [](const GameState& s) { return s.deposit; }},
    {"kredit", [](const GameState& s) { return s.loan; }},
    {"dohod", [](const GameState& s) { return s.income; }},
    {"rashod", [](const GameState& s) { return s.expenses; }},
    {"sostoyanie", [](const GameState& s) { return s.netWorth; }},
    {"rabocii", [](const GameState& s) -> std::int32_t { return s.workers; }},
    {"polojenie", [](const GameState& s) -> std::int32_t { return s.rank; }},
    {"zdorovie", [](const GameState& s) -> std::int32_t { return s.health; }},
}};

constexpr std::array<std::string_view, 3> kCompanyFigures = {"buyprice", "sellprice", "percent"};

// 0 gives the buy price, 1 the sell price, and any other value the percent.
std::int32_t companyFigure(const Company& c, std::size_t which) {
    switch (which) {
        case 0:
            return c.buyPrice;
        case 1:
            return c.sellPrice;
        default:
            return c.percent;
    }
}

}  // namespace

// Built once on first use: 13 names, then "key.figure" for each company key and each of the three
// company figures.
const std::vector<std::string>& historyFigures() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NamedFigure& f : kFigures) list.emplace_back(f.name);
        for (std::string_view company : kCompanyKeys)
            for (std::string_view figure : kCompanyFigures)
                list.push_back(std::string(company) + "." + std::string(figure));
        return list;
    }();
    return names;
}

// A linear search that returns the first position whose name matches exactly.
std::optional<std::size_t> historyFigure(std::string_view name) {
    const auto& names = historyFigures();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return std::nullopt;
}

HistoryEntry historyEntry(const GameState& state) {
    HistoryEntry entry;
    entry.season = state.seasonName;
    for (const NamedFigure& f : kFigures) entry.figures.push_back(f.read(state));
    for (const Company& c : state.companies)
        for (std::size_t i = 0; i < kCompanyFigures.size(); ++i) entry.figures.push_back(companyFigure(c, i));
    return entry;
}

// Ties go after the existing games. Example: with net worths 900, 500, 500, a new 500 lands at
// index 3.
std::optional<std::size_t> addRecord(RecordTable& table, const Record& record) {
    // The counts stop at their largest rather than wrap to a negative count,
    // which the records' file would not take back.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (table.played < kLargest) ++table.played;
    if (record.ending == kEndedWon && table.won < kLargest) ++table.won;
    auto place = table.best.begin();
    while (place != table.best.end() && place->netWorth >= record.netWorth) ++place;
    const auto index = static_cast<std::size_t>(place - table.best.begin());
    // A game that misses the kept places still counted towards played and won above.
    if (index >= kRecordsKept) return std::nullopt;
    table.best.insert(place, record);
    // Inserting into a full table pushes the worst game out.
    if (table.best.size() > kRecordsKept) table.best.resize(kRecordsKept);
    return index;
}

}  // namespace delovar
