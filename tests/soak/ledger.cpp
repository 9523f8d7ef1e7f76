/*
 * Checks each action against what it may change. Ledger::check takes the observations before and
 * after a click, with the messages shown. It sets aside file edits and overflow undo, records
 * where a season step or casino visit began, and treats endings, new games, saves and loads and
 * refusals apart. Otherwise it rebuilds the expected money and state from `before`, through
 * mainClick, the casino exit or the season close, and compares them with `after`. newGame must run
 * before the first check so that ageLessYear_ is set. checkSaveLoad sets gameReplaced_, which
 * check reads straight after. Both snapshots are cleared whenever a game starts or loads.
 */
#include "tests/soak/ledger.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/state_fields.h"
#include "forms/names.h"

namespace delovar::soak {
namespace {

using casino::Casino;

// The money an action moves, compared exactly.
struct Money {
    // The four balances an action may move; the defaulted == compares all four exactly.
    std::int64_t cash, deposit, loan, realEstate;
    bool operator==(const Money&) const = default;
};

Money moneyOf(const GameState& s) { return {s.cash, s.deposit, s.loan, s.realEstate}; }

// Used only to build failure messages for a Money mismatch.
std::string show(const Money& m) {
    return "cash " + std::to_string(m.cash) + ", bank " + std::to_string(m.deposit) + ", loan " +
           std::to_string(m.loan) + ", real estate " + std::to_string(m.realEstate);
}

// The main window's cash box, through which money enters and leaves the casino.
std::int64_t cashBox(const Observation& o) { return std::atoll(o.windows.front()["txtnalichnie"].text.c_str()); }

// Returns the index of the first key for which the control is exactly prefix + key + suffix. The
// length test makes a key that is a prefix of a longer name fail. For example, "cmdmicrosoftm"
// matches the key "microsoft" with prefix "cmd" and suffix "m".
template <std::size_t N>
std::optional<std::size_t> keyOf(const std::array<std::string_view, N>& keys, std::string_view control,
                                 std::string_view prefix, std::string_view suffix = {}) {
    for (std::size_t i = 0; i < N; ++i)
        if (control.size() == prefix.size() + keys[i].size() + suffix.size() && control.starts_with(prefix) &&
            control.substr(prefix.size(), keys[i].size()) == keys[i] && control.ends_with(suffix))
            return i;
    return std::nullopt;
}

// A bank button: "cmd<amount>" and p (borrow), m (repay), vp (deposit) or vm (withdraw).
struct BankButton {
    std::int64_t amount;
    std::string_view op;
};

// Parses "cmd1000vp" into amount 1000 and op "vp". "cmdvp" has no digits and "cmd1000x" has an
// unknown op, so both give nullopt.
std::optional<BankButton> bankButton(std::string_view control) {
    if (!control.starts_with("cmd")) return std::nullopt;
    std::size_t end = 3;
    while (end < control.size() && control[end] >= '0' && control[end] <= '9') ++end;
    const std::string_view op = control.substr(end);
    if (end == 3 || (op != "p" && op != "m" && op != "vp" && op != "vm")) return std::nullopt;
    // Only the digit run is handed to atoll, so the op letters never reach it.
    return BankButton{std::atoll(std::string(control.substr(3, end - 3)).c_str()), op};
}

// The values an action may change: `expected` takes them from what the action left.
template <typename... Fields>
void adopt(GameState& expected, const GameState& after, Fields... fields) {
    ((expected.*fields = after.*fields), ...);
}

// Clicks in other windows (casino, season results, entrance) never count as main clicks.
bool isMainClick(const Action& a) { return a.kind == Action::Kind::Click && a.window == kMainWindow; }

// Buying an asset or hiring somebody: the running total of expenses receives
// a rounded share, which is where its drift comes from.
bool addsToExpenses(const Action& a) {
    if (!isMainClick(a)) return false;
    // Selling workers ("cmdrabocisell") is not listed, so its expenses drift must stay put.
    return a.control == "cmdraboci" || keyOf(kStaffKeys, a.control, "cmd") || keyOf(kBusinessKeys, a.control, "cmd") ||
           keyOf(kPropertyKeys, a.control, "cmd");
}

// Only a one-percent sale ("cmd<company>m") may move the income drift; buying does not.
bool sellsAStake(const Action& a) { return isMainClick(a) && keyOf(kCompanyKeys, a.control, "cmd", "m"); }

// All three conditions are needed: the results window was open, is now closed, and the click was
// inside it.
bool closesSeasonResults(const Action& a, const Observation& before, const Observation& after) {
    return before.has("et") && !after.has("et") && (a.window == "et");
}

// Either the entrance or the casino itself counts as being on a visit.
bool inVisit(const Observation& o) { return o.has("payvhod") || o.has("kazino"); }

// Everything one main-window click may move, with the money exact; the
// fields the click may change are copied from `after` into `expected`.
Money mainClick(const Action& action, const GameState& b, const GameState& a, const Shown& shown, GameState& expected,
                Faults& f) {
    // Starts from the money before the click; each branch moves only what its rule allows, so an
    // unmatched outcome expects no movement.
    Money m = moneyOf(b);
    const std::string& c = action.control;
    using S = GameState;
    // netWorth and interest are always adopted too, as the status panel may recompute them after
    // any of these clicks.
    const auto adoptWithStatus = [&](auto... fields) { adopt(expected, a, fields..., &S::netWorth, &S::interest); };
    // Each bank op moves money only if its precondition held before. A deposit of 1000 with 500 in
    // cash expects nothing to move. A repayment needs both the loan and the cash to cover the
    // amount.
    if (const auto button = bankButton(c)) {
        const std::int64_t amount = button->amount;
        if (button->op == "vp" && b.cash >= amount) m = {m.cash - amount, m.deposit + amount, m.loan, m.realEstate};
        if (button->op == "vm" && b.deposit >= amount) m = {m.cash + amount, m.deposit - amount, m.loan, m.realEstate};
        if (button->op == "p" && b.loan + amount <= b.creditLimit)
            m = {m.cash + amount, m.deposit, m.loan + amount, m.realEstate};
        if (button->op == "m" && b.loan >= amount && b.cash >= amount)
            m = {m.cash - amount, m.deposit, m.loan - amount, m.realEstate};
        adoptWithStatus(&S::cash, &S::deposit, &S::loan);
        return m;
    }
    // Buying (unowned to owned) must cost exactly the price, with cash to cover it; the price
    // moves from cash to real estate. A "chk" click on an owned asset must sell it.
    const auto holding = [&](bool wasOwned, bool isOwned, std::int32_t price, std::int32_t paid) {
        if (!wasOwned && isOwned) {
            SOAK_EXPECT(f, b.cash >= price && paid == price, c + ": bought without the cash, or not at the price");
            m.cash -= price;
            m.realEstate += price;
        } else if (wasOwned && c.starts_with("chk")) {
            SOAK_EXPECT(f, !isOwned, c + ": a click on the ticked box of an owned asset did not sell it");
            // Cash gains half of what was paid, rounded half-even over the sum. Cash 1000 and paid
            // 3 give 2003 / 2 = 1001.5, which becomes 1002.
            m.cash = halfEven(2 * m.cash + paid, 2);  // half the price paid, the sum rounded
            m.realEstate -= paid;
        }
        adoptWithStatus(&S::cash, &S::realEstate, &S::expenses, &S::income, &S::creditLimit);
    };
    // A business or a piece of property: bought with "cmd<key>", sold with "chk<key>".
    const auto holdingIn = [&](const auto& keys, auto table) {
        // The prefix follows the control's own start, so a control that starts with neither "cmd"
        // nor "chk" cannot match.
        const auto i = keyOf(keys, c, c.starts_with("cmd") ? "cmd" : "chk");
        if (!i) return false;
        const auto& was = (b.*table)[*i];
        const auto& is = (a.*table)[*i];
        holding(was.owned, is.owned, was.price, is.paid);
        (expected.*table)[*i] = is;
        return true;
    };
    if (holdingIn(kBusinessKeys, &GameState::businesses) || holdingIn(kPropertyKeys, &GameState::property)) return m;
    if (c == "cmdraboci" || c == "cmdrabocisell") {
        // Only a gain of exactly one worker costs the before price. The new wage, read at the
        // after wageCount, must be 10% half-even: a price of 5000 gives halfEven(50000, 100) =
        // 500.
        if (a.workers == b.workers + 1) {
            m.cash -= b.workerPrice;
            SOAK_EXPECT(
                f,
                a.workerWages[static_cast<std::size_t>(a.wageCount)] == halfEven(std::int64_t{b.workerPrice} * 10, 100),
                "a worker's wage is not 10% of the price");
        }
        adoptWithStatus(&S::cash, &S::workers, &S::wageCount, &S::workerWages, &S::expenses);
        return m;
    }
    if (const auto i = keyOf(kStaffKeys, c, c.starts_with("cmd") ? "cmd" : "chk")) {
        // Picks the price by the key's position: 0 doctor, 1 lawyer, 2 guards. A "chk" click that
        // leaves hiring unchanged moves no money.
        const std::int32_t price = std::array{b.doctorPrice, b.lawyerPrice, b.guardsPrice}[*i];
        if (!b.staff[*i].hired && a.staff[*i].hired) {
            m.cash -= price;
            SOAK_EXPECT(f, a.staff[*i].wage == halfEven(std::int64_t{price} * 10, 100),
                        c + ": the wage is not 10% of the price");
        }
        adoptWithStatus(&S::cash, &S::expenses);
        expected.staff[*i] = a.staff[*i];
        return m;
    }
    // The buy suffix "p" is tried first, then the sell suffix "m".
    const auto stake =
        keyOf(kCompanyKeys, c, "cmd", "p") ? keyOf(kCompanyKeys, c, "cmd", "p") : keyOf(kCompanyKeys, c, "cmd", "m");
    if (stake) {
        const Company& was = b.companies[*stake];
        const Company& is = a.companies[*stake];
        // A one-percent buy costs the before buyPrice and must not be from a company of negative
        // value; a one-percent sale adds the before sellPrice.
        if (is.percent == was.percent + 1) {
            SOAK_EXPECT(f, was.value >= 0 && b.cash >= was.buyPrice,
                        c + ": a stake bought from a bankrupt or without the cash");
            m.cash -= was.buyPrice;
        }
        if (is.percent == was.percent - 1) m.cash += was.sellPrice;
        adoptWithStatus(&S::cash, &S::income);
        expected.companies[*stake] = is;
        return m;
    }
    if (c == "cmdhospital") {
        // The 100000 fee applies only if affordable. Health becomes before + 2, capped at 5 below
        // 7 and ten lower from 7 up: 1 → 3, 4 → 5, 5 → 7 → -3.
        if (b.cash >= 100000) {
            m.cash -= 100000;
            const int raised = b.health + 2;
            SOAK_EXPECT(f, a.health == (raised < 7 ? std::min(raised, 5) : raised - 10),
                        "hospital: health " + std::to_string(b.health) + " became " + std::to_string(a.health));
        }
        adoptWithStatus(&S::cash, &S::health);
        return m;
    }
    if (c == "cmdup") {
        // Money is untouched. The rank may rise by one only after four years waited and with a
        // "Повышение" message.
        adopt(expected, a, &S::rank, &S::yearsWaited, &S::topReached);
        SOAK_EXPECT(f, a.rank == b.rank || (a.rank == b.rank + 1 && b.yearsWaited == 4 && shown.hasTitle("Повышение")),
                    "the step changed without a promotion");
        return m;
    }
    if (c == "cmdendturn") {
        // The season's money: a theft first, then income less expenses; the
        // deposit's interest once a year.
        for (const auto& [text, loss] : {std::pair{"бумажник", 3000}, {"портфель", 5000}, {"Вас ограбили", 7000}}) {
            bool stolen = false;
            for (const auto& message : shown.messages) stolen |= message.second.find(text) != std::string::npos;
            if (stolen) m.cash = m.cash >= loss ? m.cash - loss : std::min<std::int64_t>(m.cash, 0);
        }
        // Income and expenses are the before totals, booked after any theft.
        m.cash += std::int64_t{b.income} - b.expenses;
        // Season 4 closes the year: the deposit gains the before interest, and age and year must
        // both rise by one.
        if (b.seasonNumber == 4) {
            m.deposit += b.interest;
            SOAK_EXPECT(f, a.age == b.age + 1 && a.year == b.year + 1, "the year ended without the player ageing");
        }
        // A "Драка" message lifts both health limits: at most one level lost, and never below the
        // lower of the old health and -5.
        const bool fight = shown.hasTitle("Драка");
        SOAK_EXPECT(f, a.health >= b.health - 1 || fight, "health fell by more than a level without a fight");
        SOAK_EXPECT(f, a.health >= std::min<int>(b.health, -5) || fight, "health fell below -5 without a fight");
        const int years = a.lifespan - b.lifespan;
        SOAK_EXPECT(f, years == 0 || years == 1 || years == -2 || years == -3 || years == -5,
                    "the lifespan moved by " + std::to_string(years));
        // The phase is not Over here, so a player still alive must be younger than the lifespan
        // and than 121.
        SOAK_EXPECT(
            f, a.age < a.lifespan && a.age < 121,
            "the player lives on at " + std::to_string(a.age) + " with a lifespan of " + std::to_string(a.lifespan));
        // At year end a positive loan counts another year, no loan resets the count to 0, and a
        // negative loan leaves it unchanged.
        if (b.seasonNumber == 4)
            SOAK_EXPECT(f,
                        a.loanYears == (b.loan > 0    ? b.loanYears + 1
                                        : b.loan == 0 ? 0
                                                      : b.loanYears),
                        "the loan's deadline counted " + std::to_string(a.loanYears));
        // A step is held at a season's end only with the lawyer and all the property it asks for.
        constexpr std::array<std::size_t, 6> kPiecesForStep = {0, 3, 3, 5, 5, 6};
        // Rank 0 asks nothing. A higher rank needs the lawyer and the first kPiecesForStep[rank]
        // pieces, so rank 3 needs pieces 0 to 4. .at throws for a rank outside 0 to 5.
        bool ownsAll = a.staff[Lawyer].hired || a.rank == 0;
        for (std::size_t piece = 0; piece < kPiecesForStep.at(static_cast<std::size_t>(a.rank)); ++piece)
            ownsAll &= a.property[piece].owned;
        SOAK_EXPECT(f, ownsAll, "step " + std::to_string(a.rank) + " kept without what it asks for");
        // Everything else the step changed is accepted; only the money and the expectations above
        // constrain it.
        expected = a;  // the rest of the step: calendar, news, health, rank
        return m;
    }
    // expected stays equal to `before`, so any change made by another main click fails the state
    // comparison.
    return m;  // the others show something and change nothing
}

// The casino's own bookkeeping: cash and chips move only as the action says.
void casinoClick(const Action& action, const Casino& b, const Casino& a, const WindowView& casinoView,
                 const Shown& shown, Faults& f) {
    std::int64_t chips = b.chipCount;
    std::int64_t cash = b.cash;
    const std::string& c = action.control;
    // "Command1" and up pick package index c[7] - '1'; .at throws past the table. A package is
    // bought only if the cash covers its price.
    if (c.size() == 8 && c.starts_with("Command")) {
        const casino::Package& p = casino::kPackages.at(static_cast<std::size_t>(c[7] - '1'));
        if (b.cash >= p.price) {
            cash -= p.price;
            chips += p.size;
        }
    } else if (c.starts_with("cmds")) {
        // Only a bet actually added costs 10 chips.
        if (a.bets == b.bets + 1) chips -= 10;
    } else if (c == "cmdgo" && b.bets >= 1) {
        constexpr std::array<int, 6> kPrizes = {110, 80, 70, 70, 75, 80};
        // The win message must appear exactly when the drawn number's entry in the before marks is
        // -1. The prize depends on the bet count: 1 bet pays 110, 6 bets pay 80.
        const bool won = shown.hasTitle("Выигрыш");
        SOAK_EXPECT(f, won == (b.marked[static_cast<std::size_t>(a.drawnNumber)] == -1),
                    "the wheel stopped on " + std::to_string(a.drawnNumber) +
                        (won ? ", not marked, and paid" : ", marked, and did not pay"));
        if (won) chips += kPrizes[static_cast<std::size_t>(b.bets - 1)];
    } else if (c == "cmdgoloh" && !shown.hasTitle("Нет")) {
        // The reels as shown: which face is visible on each.
        std::string reels;
        // Each visible picture adds its letter, so three letters are expected when each reel shows
        // one face.
        for (int reel = 1; reel <= 3; ++reel)
            for (const auto& [picture, face] : {std::pair{"picul", 'S'}, {"picnorm", 'N'}, {"picbad", 'B'}})
                if (casinoView[picture + std::to_string(reel)].visible) reels += face;
        constexpr std::array<std::pair<const char*, int>, 4> kPays = {
            {{"SSS", 35}, {"NNN", 20}, {"BBB", 5}, {"SNB", 60}}};
        int paid = 0;
        for (const auto& [combination, pay] : kPays)
            if (reels == combination) paid = pay;
        SOAK_EXPECT(f, reels.size() == 3, "the reels show " + reels);
        SOAK_EXPECT(f, (paid > 0) == shown.hasTitle("Выигрыш"), "reels " + reels + " and the win message disagree");
        // Every spin costs 5 chips, whether or not it pays: SSS is +30 net, no match is -5.
        chips += paid - 5;
    }
    SOAK_EXPECT(f, a.chipCount == chips && a.cash == cash,
                action.describe() + ": casino cash " + std::to_string(a.cash) + " and chips " +
                    std::to_string(a.chipCount) + ", expected " + std::to_string(cash) + " and " +
                    std::to_string(chips));
}

}  // namespace

// Main-window clicks show just the control; others show "window.control", e.g. "click
// kazino.cmdexit".
std::string Action::describe() const {
    switch (kind) {
        case Kind::Click:
            return "click " + (window == kMainWindow ? control : window + "." + control);
        case Kind::Hover:
            return "hover " + control;
        case Kind::CloseBox:
            return "close " + window;
        case Kind::DamageFile:
            return "damage " + control;
        case Kind::EnrichFile:
            return "enrich " + control;
    }
    // Reached only for a kind outside the enum.
    return {};
}

bool Shown::hasTitle(std::string_view title) const {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.first == title; });
}

// Matches the whole text exactly, unlike the theft search, which looks for a substring.
bool Shown::hasText(std::string_view text) const {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.second == text; });
}

// Returns the first answer to that prompt, pointing into `inputs`; nullptr means the prompt never
// appeared.
const std::string* Shown::answerTo(std::string_view prompt) const {
    for (const auto& [asked, answer] : inputs)
        if (asked == prompt) return &answer;
    return nullptr;
}

void Ledger::newGame(const Observation& now) {
    // age - year stays fixed within a game; check expects it after every action.
    ageLessYear_ = now.state.age - now.state.year;
    // Snapshots from the previous game must never become an undo baseline for this one.
    seasonStart_.reset();
    visitStart_.reset();
}

void Ledger::programStarted(const Observation& now, Faults& faults) {
    checkFreshGame(now, faults);
    newGame(now);
}

// An action whose result did not fit is undone whole: the game and its
// windows are as they were before it, or, when it ended a season step or a
// casino visit, as they were before that step or visit began.
void Ledger::undone(const Action& action, const Observation& before, const Observation& after, Faults& f) {
    // The default baseline is `before`. Closing the season results rolls back to seasonStart_, and
    // leaving a visit to visitStart_; the visit is checked last, so it wins when both apply.
    const Observation* start = &before;
    if (closesSeasonResults(action, before, after) && seasonStart_) start = &*seasonStart_;
    if (inVisit(before) && !inVisit(after) && visitStart_) start = &*visitStart_;
    SOAK_EXPECT(f, after.state == start->state, action.describe() + " was undone, but the game's values changed");
    SOAK_EXPECT(f, after.windows == start->windows, action.describe() + " was undone, but the windows changed");
}

// A save leaves the game alone and remembers it; a load brings back exactly
// what was saved to the file, or is refused for a file that holds no game.
void Ledger::checkSaveLoad(const Action& action, const Observation& before, const Observation& after,
                           const Shown& shown, Faults& f) {
    const bool saving = action.control == "cmdsave";
    const std::string* answer = shown.answerTo(saving ? "Куда?" : "Откуда?");
    // No answered prompt means no file was chosen, so the game must be unchanged.
    if (!answer) {
        SOAK_EXPECT(f, after.state == before.state, action.describe() + " changed the game without asking for a file");
        return;
    }
    // saved_ is keyed by the answer with ".kpx" added.
    const std::string path = *answer + ".kpx";
    if (saving) {
        SOAK_EXPECT(f, after.state == before.state, "saving changed the game");
        // A save is recorded as the before state unless "Не сохранено" was shown; a later save to
        // the same path replaces it.
        if (!shown.hasTitle("Не сохранено")) saved_[path] = before.state;
        return;
    }
    const auto file = saved_.find(path);
    if (shown.hasTitle("Не загружено")) {
        // A load may be refused only for a path with no recorded game.
        SOAK_EXPECT(f, file == saved_.end(), "the game saved to " + path + " was refused");
        SOAK_EXPECT(f, after.state == before.state && after.windows == before.windows,
                    "a refused load changed the game");
        return;
    }
    // Set before the comparisons, so even a load from an unknown path makes check start a fresh
    // baseline.
    gameReplaced_ = true;
    SOAK_EXPECT(f, file != saved_.end(), "loaded " + path + ", where no game was saved");
    if (file == saved_.end()) return;
    // Compares each saved field as text, then ownership and hiring flags one by one.
    for (const StateField& field : savedFields())
        SOAK_EXPECT(f, fieldText(field, after.state) == fieldText(field, file->second),
                    "loading " + path + " gave " + field.name + " " + fieldText(field, after.state) + ", saved " +
                        fieldText(field, file->second));
    for (std::size_t i = 0; i < after.state.businesses.size(); ++i)
        SOAK_EXPECT(f, after.state.businesses[i].owned == file->second.businesses[i].owned,
                    "loading changed who owns what");
    for (std::size_t i = 0; i < after.state.property.size(); ++i)
        SOAK_EXPECT(f, after.state.property[i].owned == file->second.property[i].owned,
                    "loading changed who owns what");
    for (std::size_t i = 0; i < after.state.staff.size(); ++i)
        SOAK_EXPECT(f, after.state.staff[i].hired == file->second.staff[i].hired, "loading changed who is hired");
    // Loading clears every box the running game had ticked; the file's marks tick them again.
    const WindowView& main = after.windows.front();
    // Each main-window tick box must match the loaded ownership, not the ticks of the game that
    // ran before.
    for (std::size_t i = 0; i < kBusinessKeys.size(); ++i)
        SOAK_EXPECT(f, main["chk" + std::string(kBusinessKeys[i])].value == after.state.businesses[i].owned,
                    "after loading the box of " + std::string(kBusinessKeys[i]) + " disagrees with the file");
    for (std::size_t i = 0; i < kPropertyKeys.size(); ++i)
        SOAK_EXPECT(f, main["chk" + std::string(kPropertyKeys[i])].value == after.state.property[i].owned,
                    "after loading the box of " + std::string(kPropertyKeys[i]) + " disagrees with the file");
    for (std::size_t i = 0; i < kStaffKeys.size(); ++i)
        SOAK_EXPECT(f, main["chk" + std::string(kStaffKeys[i])].value == after.state.staff[i].hired,
                    "after loading the box of " + std::string(kStaffKeys[i]) + " disagrees with the file");
}

void Ledger::checkDrift(const Action& action, const Observation& before, const Observation& after, Faults& f) {
    // Mid-season the stakes' income is out of dohod, so the phase decides which parts are summed.
    const Drift was = driftOf(before.state, before.phase != Phase::MidSeason);
    const Drift is = driftOf(after.state, after.phase != Phase::MidSeason);
    // The expenses drift may move by exactly one, and only on actions that add to expenses; the
    // income drift likewise, only on stake sales.
    SOAK_EXPECT(f, is.expenses == was.expenses || (addsToExpenses(action) && std::abs(is.expenses - was.expenses) == 1),
                action.describe() + ": rashod drifted from its parts by " + std::to_string(is.expenses - was.expenses));
    SOAK_EXPECT(f, is.income == was.income || (sellsAStake(action) && std::abs(is.income - was.income) == 1),
                action.describe() + ": dohod drifted from its parts by " + std::to_string(is.income - was.income));
}

void Ledger::check(const Action& action, const Observation& before, const Observation& after, const Shown& shown,
                   Faults& f) {
    // File edits are not checked here.
    if (action.kind == Action::Kind::DamageFile || action.kind == Action::Kind::EnrichFile) return;
    // An overflow refusal is judged only by undone; no snapshot is taken for it.
    if (shown.hasTitle("Слишком много")) {
        undone(action, before, after, f);
        return;
    }
    // The state is snapshotted only when the window first appears, so it is ready for an undo that
    // closes it later.
    if (!before.has("et") && after.has("et")) seasonStart_ = before;
    if (!inVisit(before) && inVisit(after)) visitStart_ = before;

    // Endings come with their message, or from the player's own "Выход".
    if (after.phase == Phase::Over) {
        // Only the step into Over needs a cause: the exit click or one of three ending messages.
        // Actions after the end are not checked here.
        if (before.phase != Phase::Over)
            SOAK_EXPECT(f,
                        action.is(kMainWindow, "cmdexit") || shown.hasTitle("Смерть") || shown.hasTitle("Конец игры") ||
                            shown.hasTitle("Шлите"),
                        action.describe() + " ended the game without a word");
        return;
    }
    // Any action after an ended game, or "cmdnew", must give a fresh game that keeps the name and
    // first age and sets restarted.
    if (before.phase == Phase::Over || action.is(kMainWindow, "cmdnew")) {
        checkFreshGame(after, f);
        SOAK_EXPECT(f,
                    after.state.name == before.state.name && after.state.firstAge == before.state.firstAge &&
                        after.state.restarted,
                    "a new game lost the player's name or first age");
        newGame(after);
        return;
    }
    // Reset here because checkSaveLoad sets it only on a load.
    gameReplaced_ = false;
    if (isMainClick(action) && (action.control == "cmdsave" || action.control == "cmdload"))
        checkSaveLoad(action, before, after, shown, f);
    if (gameReplaced_) {
        newGame(after);
        return;
    }

    // A refusal shows its one message and changes nothing, not even the status panel.
    constexpr std::array<std::string_view, 11> kRefusals = {"Нет денег",      "Уже есть",      "Нельзя",  "Нет рабочих",
                                                            "Зачем?",         "Нет рботников", "Недадим", "Банкрот",
                                                            "У вас уже есть", "У вас их нет",  "Ждёмс"};
    // Counts as a refusal only when exactly one message is shown and its title is in the list.
    if (isMainClick(action) && shown.messages.size() == 1 &&
        std::find(kRefusals.begin(), kRefusals.end(), shown.messages[0].first) != kRefusals.end())
        SOAK_EXPECT(f, after.state == before.state && after.windows == before.windows,
                    action.describe() + " was refused but changed something");

    checkDrift(action, before, after, f);
    SOAK_EXPECT(f, after.state.age - after.state.year == ageLessYear_, "age and year no longer move together");

    const GameState& b = before.state;
    const GameState& a = after.state;
    // Starts from `before`; each branch adopts only the fields its action may change, so any other
    // change fails the comparison below.
    GameState expected = b;
    Money money = moneyOf(b);
    if (inVisit(before) && !inVisit(after)) {
        // The visit is over: the cash comes back from the main window's cash box.
        const WindowView* casinoView = before.window("kazino");
        // Leaving by the casino's exit returns its cash plus 2500 per chip: 1000 cash and 35 chips
        // give 88500. Any other way out takes the main window's cash box.
        money.cash = action.is("kazino", "cmdexit")
                         ? casinoView->casino->cash + std::int64_t{casinoView->casino->chipCount} * 2500
                         : cashBox(before);
        adopt(expected, a, &GameState::cash, &GameState::netWorth);
    } else if (isMainClick(action)) {
        money = mainClick(action, b, a, shown, expected, f);
    } else if (closesSeasonResults(action, before, after)) {
        // After the news: the market moves, new prices, the loan grows by 5%.
        money.loan = b.loan + halfEven(std::int64_t{b.loan} * 5, 100);
        expected = a;
    }
    const Money got = moneyOf(a);
    SOAK_EXPECT(f, got == money, action.describe() + ": " + show(got) + ", expected " + show(money));
    SOAK_EXPECT(f, a == expected, action.describe() + " changed values it has no business with");

    // The casino: a visit opens with the cash box's money and no chips.
    const WindowView* was = before.window("kazino");
    const WindowView* is = after.window("kazino");
    // A new casino opens with the cash box's money, less 500 if entered through "cmdpay", and no
    // chips.
    if (!was && is && is->casino) {
        const std::int64_t fee = action.is("payvhod", "cmdpay") ? 500 : 0;
        SOAK_EXPECT(f, is->casino->cash == cashBox(before) - fee && is->casino->chipCount == 0,
                    "the casino opened with " + std::to_string(is->casino->cash) + " and " +
                        std::to_string(is->casino->chipCount) + " chips");
    }
    // Casino clicks are checked only when both observations carry casino data.
    if (was && is && was->casino && is->casino && action.window == "kazino")
        casinoClick(action, *was->casino, *is->casino, *is, shown, f);
}

}  // namespace delovar::soak
