#pragma once
// What the game remembers of a life: the history of its figures season by
// season with what the player was told, and the records of ended games.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace delovar {

// The figures of one moment of a game: at its start (or a load) and after
// each season, with what the player was told while those figures stood.
struct HistoryEntry {
    std::string season;                 // `sezon`
    std::vector<std::int32_t> figures;  // in the order of historyFigures()
    // In the season that followed, up to the next entry: at most kEventsKept,
    // the last of them saying how many more there were, each of at most
    // kLongestEvent bytes, so a kept game stays of a size it can be read at.
    std::vector<std::string> events;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::size_t kEventsKept = 50;
inline constexpr std::size_t kLongestEvent = 500;

// The outward names of the figures: god, vozrast, nalichnie, ...,
// microsoft.buyprice, microsoft.sellprice, microsoft.percent, ...
const std::vector<std::string>& historyFigures();
// The position of a figure by name, or nullopt.
std::optional<std::size_t> historyFigure(std::string_view name);
HistoryEntry historyEntry(const GameState& state);

// An ended game.
struct Record {
    std::string name;
    std::int32_t firstAge = 0;
    std::int32_t age = 0;  // at the end
    std::int32_t year = 0;
    std::string season;
    std::int32_t netWorth = 0;
    std::int32_t rank = 0;
    std::string ending;  // kEndedBankrupt, ... kEndedExit
    bool operator==(const Record&) const = default;
};

// The best games, best first, and how many games ended and were won.
struct RecordTable {
    std::vector<Record> best;
    std::int64_t played = 0;
    std::int64_t won = 0;
    bool operator==(const RecordTable&) const = default;
};
inline constexpr std::size_t kRecordsKept = 100;

// Adds a game: it goes after every game with as much net worth or more, and
// the table keeps the best kRecordsKept. Returns its place, or nullopt when
// it is not among them.
std::optional<std::size_t> addRecord(RecordTable& table, const Record& record);

class Journal {
public:
    const std::vector<HistoryEntry>& history() const { return history_; }
    const RecordTable& records() const { return records_; }
    // The place of the game that ended last in records().best, if it is there.
    std::optional<std::size_t> justEnded() const { return justEnded_; }
    // Grows whenever the history or the records change: a view shows them again.
    std::uint64_t revision() const { return revision_; }
    // Grows whenever the history begins anew (a game started, loaded or
    // resumed). Between two beginnings the history only grows at its end:
    // an entry that another follows never changes again.
    std::uint64_t historyBegun() const { return beginnings_; }

    // A resumed game's history, and a loaded game's new one.
    void resumeHistory(std::vector<HistoryEntry> history) {
        history_ = std::move(history);
        anew_ = false;
        ++revision_;
        ++beginnings_;
    }
    void startAnew() { anew_ = true; }

    // Where the records are kept: given the game that ended, it stores it and
    // returns the table as it stands with it, and the game's place there.
    using RecordStore = std::function<std::pair<RecordTable, std::optional<std::size_t>>(Game&, const Record&)>;
    void keepRecordsIn(RecordStore store, RecordTable known) {
        store_ = std::move(store);
        records_ = std::move(known);
        ++revision_;
    }

    // Called by the rules installed below.
    void atRest(const GameState& state);
    void seasonBegins(const GameState& state) { seasonStart_ = state; }
    void told(std::string text) { pending_.push_back(std::move(text)); }
    void record(Game& game);  // the game that has just ended

private:
    void flush();  // what was told goes to the last entry

    std::vector<HistoryEntry> history_;
    std::vector<std::string> pending_;  // told since the last rest
    bool anew_ = true;
    std::optional<GameState> seasonStart_;  // as the season's end found it
    RecordTable records_;
    std::optional<std::size_t> justEnded_;
    RecordStore store_;
    std::uint64_t revision_ = 0;
    std::uint64_t beginnings_ = 0;
};

// The history kept at every rest and every ended game recorded; with
// `opensRecords` the records window opens beside the game-over window.
// The journal must outlive the rules.
void installJournal(Rules& rules, const std::shared_ptr<Journal>& journal, bool opensRecords);

}  // namespace delovar
