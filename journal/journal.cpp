#include "journal/journal.h"

#include <charconv>

#include "forms/names.h"

namespace delovar {
namespace {

std::string signedAmount(std::int64_t amount) {
    return (amount >= 0 ? "+" : "−") + std::to_string(amount < 0 ? -amount : amount);
}

std::int64_t shareIncome(const GameState& s) {
    std::int64_t sum = 0;
    for (const Company& c : s.companies) sum += c.income;
    return sum;
}

std::int32_t figure(const HistoryEntry& entry, std::string_view name) { return entry.figures[*historyFigure(name)]; }

// A text of at most kLongestEvent bytes, cut where a letter begins.
std::string shortened(std::string text) {
    if (text.size() <= kLongestEvent) return text;
    std::size_t end = kLongestEvent - std::string_view("…").size();
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "…";
}

constexpr std::string_view kMore = "… и ещё сообщений: ";

// How many messages the last place stands for: its count, or itself alone
// when it is an ordinary message (a history kept before events were counted).
std::size_t counted(std::string_view line) {
    std::size_t n = 0;
    if (!line.starts_with(kMore)) return 1;
    std::from_chars(line.data() + kMore.size(), line.data() + line.size(), n);
    return n;
}

}  // namespace

void Journal::atRest(const GameState& state) {
    if (anew_ || history_.empty()) {
        history_.assign(1, historyEntry(state));
        anew_ = false;
        ++revision_;
        ++beginnings_;
    } else if (figure(history_.back(), "god") != state.year ||
               figure(history_.back(), "nomersezona") != state.seasonNumber) {
        HistoryEntry next = historyEntry(state);
        const HistoryEntry& last = history_.back();
        // A rank lost at the year's review is told nowhere else.
        for (const auto& [name, words] : {std::pair{"polojenie", "Положение"}, std::pair{"zdorovie", "Здоровье"}}) {
            const std::int32_t before = figure(last, name), after = figure(next, name);
            if (before != after)
                pending_.push_back(std::string(words) + ": " + std::to_string(before) + " → " + std::to_string(after));
        }
        if (seasonStart_) {
            // The season's income holds the stakes' income too.
            const GameState& was = *seasonStart_;
            pending_.push_back("Доход от дел: " + signedAmount(was.income - shareIncome(was)));
            pending_.push_back("Доход от акций: " + signedAmount(shareIncome(was)));
            pending_.push_back("Зарплаты и содержание: " + signedAmount(-std::int64_t{was.expenses}));
            if (state.deposit != was.deposit)
                pending_.push_back("Проценты по вкладу: " + signedAmount(std::int64_t{state.deposit} - was.deposit));
            if (state.loan != was.loan)
                pending_.push_back("Рост кредита: " + signedAmount(std::int64_t{state.loan} - was.loan));
            pending_.push_back("Наличные: " + std::to_string(was.cash) + " → " + std::to_string(state.cash));
        }
        flush();
        history_.push_back(std::move(next));
        ++revision_;
    }
    flush();
    seasonStart_.reset();
}

void Journal::flush() {
    if (pending_.empty()) return;
    ++revision_;
    auto& events = history_.back().events;
    for (std::string& text : pending_) {
        if (events.size() + 1 < kEventsKept) {
            events.push_back(shortened(std::move(text)));
        } else {
            // The last place counts what did not fit, the player's repeated refusals mostly.
            const std::size_t more = events.size() < kEventsKept ? 1 : counted(events.back()) + 1;
            events.resize(kEventsKept - 1);
            events.push_back(std::string(kMore) + std::to_string(more));
        }
    }
    pending_.clear();
}

void Journal::record(Game& game) {
    if (!history_.empty()) flush();
    const GameState& s = game.state();
    const Record record{s.name, s.firstAge, s.age, s.year, s.seasonName, s.netWorth, s.rank, game.ending()};
    if (store_) {
        std::tie(records_, justEnded_) = store_(game, record);
    } else {
        justEnded_ = addRecord(records_, record);
    }
    ++revision_;
}

void installJournal(Rules& rules, const std::shared_ptr<Journal>& journal, bool opensRecords) {
    rules.gameStart = [start = rules.gameStart, journal](Game& g) {
        if (start) start(g);
        journal->startAnew();
    };
    // Before the game is kept, so that the kept game holds the history.
    rules.atRest = [rest = rules.atRest, journal](Game& g) {
        journal->atRest(g.state());
        if (rest) rest(g);
    };
    rules.messageShown = [shown = rules.messageShown, journal](Game& g, std::string_view title, std::string_view text) {
        journal->told(std::string(title) + ": " + std::string(text));
        if (shown) shown(g, title, text);
    };
    rules.noted = [noted = rules.noted, journal](Game& g, std::string_view what) {
        journal->told(std::string(what));
        if (noted) noted(g, what);
    };
    // A game that ended before its first season did was hardly played: it
    // is not recorded (a second copy of the program closed at once, say).
    rules.gameEnded = [ended = rules.gameEnded, journal, opensRecords](Game& g) {
        const bool played = g.state().seasonNumber != 1 || g.state().year != kFirstYear;
        if (played) journal->record(g);
        if (ended) ended(g);
        if (played && opensRecords) g.openWindow(kRecordsWindow, Modality::Modeless);
    };

    rules.aroundClick(kMainWindow, "cmdendturn", [journal](Game& g, const Handler& step) {
        journal->seasonBegins(g.state());
        step(g);
    });
    rules.aroundClick(kResultsWindow, "cmdok", [journal](Game& g, const Handler& close) {
        for (int i = 0; i < kResultsLines; ++i)
            if (const std::string& line = g.window(kResultsWindow)[resultsLine(i)].text; !line.empty())
                journal->told("Итоги сезона: " + line);
        close(g);
    });

    rules.onClick(kMainWindow, kJournalItem, [](Game& g) { g.openWindow(kJournalWindow, Modality::Modeless); });
    rules.onClick(kMainWindow, kRecordsItem, [](Game& g) { g.openWindow(kRecordsWindow, Modality::Modeless); });
}

}  // namespace delovar
