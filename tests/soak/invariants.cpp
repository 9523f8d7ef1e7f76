/*
 * Checks one observed moment of the game against rules that must hold whenever it is at rest:
 * counters stay in range, holdings' totals, upkeep and income follow from what was paid, the main
 * window's boxes and buttons match what is owned or hired, the status panel shows the state's
 * numbers, and the casino's chips and fields agree. checkState runs these checks in that order. It
 * skips an ended game, and it checks the panel only in the Settled phase. checkFreshGame first
 * checks the starting values and then calls checkState. halfEven is the rounding that every
 * percentage check uses, and driftOf gives the part of expenses and income that the owned items do
 * not explain.
 */
#include "tests/soak/invariants.h"

#include <array>
#include <charconv>

#include "core/season_names.h"
#include "finance/exchange.h"

namespace delovar::soak {
namespace {

// What owning each asset adds to the credit limit, and the upkeep rates in % of the price paid.
constexpr std::int32_t kFirstCreditLimit = 5000;
// Each entry is the credit that owning the business at that position of kBusinessKeys adds to the
// limit. With kFirstCreditLimit, owning only the first business and the first property gives 5000
// + 10000 + 5000 = 20000.
constexpr std::array<std::int32_t, 9> kBusinessCredit = {10000,  20000,  40000,  100000, 100000,
                                                         100000, 150000, 200000, 200000};
constexpr std::array<std::int32_t, 6> kPropertyCredit = {5000, 10000, 50000, 300000, 500000, 1500000};
// Upkeep rates are whole percents of the price paid: a business bought for 100000 must carry an
// upkeep of 6000.
constexpr std::array<std::int64_t, 9> kBusinessUpkeep = {6, 6, 6, 6, 6, 6, 6, 6, 6};
constexpr std::array<std::int64_t, 6> kPropertyUpkeep = {10, 10, 10, 5, 2, 2};
// Company values at the start of a game, in kCompanyKeys order; checkFreshGame compares each
// company against its entry here.
constexpr std::array<std::int32_t, 10> kFirstValues = {5000000, 4000000, 5000000, 3000000, 3500000,
                                                       750000,  2750000, 500000,  1000000, 2500000};
// Row stems of the share grid. Each stem is appended to the five column prefixes, so the income
// box of the second row is "txtdahodibm".
constexpr std::array<const char*, 10> kGridStems = {"microsoft", "ibm", "mara",    "oil",    "microsystem",
                                                    "creative",  "ntt", "gramada", "misumi", "kodak"};

// Staff buttons shown exactly while the member is hired.
constexpr std::array<std::array<const char*, 2>, 3> kStaffButtons = {
    {{"cmdzdorovie", "cmdhospital"}, {"cmdup", nullptr}, {nullptr, nullptr}}};

// Short name because it is used in nearly every fault message.
std::string n(std::int64_t v) { return std::to_string(v); }

// Ranges and equalities that hold for any state the game can be left in, whatever was bought.
void checkRanges(const GameState& s, Faults& f) {
    // The worker count and the wage count must move together; a click that hires without adding a
    // wage is reported here.
    SOAK_EXPECT(f, s.workers == s.wageCount, "rabocii " + n(s.workers) + " differs from kolzarplat " + n(s.wageCount));
    SOAK_EXPECT(f, s.workers >= 0 && s.workers <= kMaxWorkers, "rabocii " + n(s.workers) + " outside 0..50");
    SOAK_EXPECT(f, s.rank >= 0 && s.rank <= 5, "polojenie " + n(s.rank) + " outside 0..5");
    SOAK_EXPECT(f, s.yearsWaited >= 0 && s.yearsWaited <= 4, "pereriv " + n(s.yearsWaited) + " outside 0..4");
    // Rank 5 is allowed only once topReached is set. Lower ranks do not depend on it.
    SOAK_EXPECT(f, s.rank < 5 || s.topReached, "the top step without vershina");
    SOAK_EXPECT(f, s.health <= 5, "zdorovie " + n(s.health) + " above 5");
    // The season name must be the one seasonName gives for the number, so a renamed season is
    // caught even when its number is in range.
    SOAK_EXPECT(f, s.seasonNumber >= 1 && s.seasonNumber <= 4 && s.seasonName == seasonName(s.seasonNumber),
                "season " + n(s.seasonNumber) + " named " + s.seasonName);
    SOAK_EXPECT(f, s.loan >= 0, "kredit " + n(s.loan) + " below 0");
    SOAK_EXPECT(f, s.deposit >= 0, "bank " + n(s.deposit) + " below 0");
    SOAK_EXPECT(f, s.loanYears >= 0 && s.loanYears <= 9, "srokkredita " + n(s.loanYears) + " outside 0..9");
    SOAK_EXPECT(f, s.newsDraw >= 0 && s.newsDraw <= 150, "pogoda " + n(s.newsDraw) + " outside 0..150");
    SOAK_EXPECT(f, s.newsLine >= 0 && s.newsLine <= 6, "stroka " + n(s.newsLine) + " outside 0..6");
    SOAK_EXPECT(f, s.doctorRoll >= 0 && s.doctorRoll <= 20, "brosok " + n(s.doctorRoll) + " outside 0..20");
    SOAK_EXPECT(f, s.incident >= 0 && s.incident <= 30, "sluchai " + n(s.incident) + " outside 0..30");
    for (std::size_t i = 0; i < s.companies.size(); ++i) {
        const Company& c = s.companies[i];
        const std::string name(kCompanyKeys[i]);
        SOAK_EXPECT(f, c.percent >= 0 && c.percent <= 100, name + ".percent " + n(c.percent) + " outside 0..100");
        SOAK_EXPECT(f, c.trouble >= 0 && c.trouble <= 5, name + ".trouble " + n(c.trouble) + " outside 0..5");
        // Recomputes a copy from its value and compares the whole record, so a stale buy price,
        // sell price or income after a value change is reported.
        Company fresh = c;
        recomputeCompany(fresh);
        SOAK_EXPECT(f, fresh == c, name + ": buyprice, sellprice or income not recomputed from value " + n(c.value));
    }
}

// One kind of holding: what each one owned adds to the totals, and what it
// fixed at its purchase.
template <typename Record, std::size_t N>
void checkHoldings(const std::array<Record, N>& records, const std::array<std::string_view, N>& keys,
                   const std::array<std::int32_t, N>& creditSteps, const std::array<std::int64_t, N>& upkeepRates,
                   std::int64_t& paid, std::int64_t& credit, Faults& f) {
    // Mark must be 0 or 1 and must agree with owned. Only owned records add their paid price and
    // credit step to the running totals that checkAssets compares.
    for (std::size_t i = 0; i < N; ++i) {
        const Record& r = records[i];
        const std::string name(keys[i]);
        SOAK_EXPECT(f, r.owned == (r.mark == 1) && (r.mark == 0 || r.mark == 1), name + ": owned and mark disagree");
        if (!r.owned) continue;
        paid += r.paid;
        credit += creditSteps[i];
        // Rounding is half-even: paid 125 at 6% gives 750 / 100 = 7.5, which rounds to 8 because 7
        // is odd.
        SOAK_EXPECT(f, r.upkeep == halfEven(std::int64_t{r.paid} * upkeepRates[i], 100),
                    name + ".upkeep is not its rate of paid");
        // Only record types that have an income member are checked for the 8% income. Other types
        // skip this check when the template is compiled.
        if constexpr (requires { r.income; })
            SOAK_EXPECT(f, r.income == halfEven(std::int64_t{r.paid} * 8, 100), name + ".income is not 8% of paid");
    }
}

// Credit starts at the base limit, and both kinds of holdings add to the same paid and credit
// totals before the comparisons below.
void checkAssets(const GameState& s, Faults& f) {
    std::int64_t paid = 0;
    std::int64_t credit = kFirstCreditLimit;
    checkHoldings(s.businesses, kBusinessKeys, kBusinessCredit, kBusinessUpkeep, paid, credit, f);
    checkHoldings(s.property, kPropertyKeys, kPropertyCredit, kPropertyUpkeep, paid, credit, f);
    for (std::size_t i = 0; i < s.staff.size(); ++i) {
        const Staff& m = s.staff[i];
        SOAK_EXPECT(f, m.hired == (m.mark == 1) && (m.mark == 0 || m.mark == 1),
                    std::string(kStaffKeys[i]) + ": hired and mark disagree");
    }
    // Real estate must be exactly the sum paid for what is owned now, so a sale has to take back
    // exactly the price it recorded.
    SOAK_EXPECT(f, s.realEstate == paid,
                "nedvizimost " + n(s.realEstate) + " is not the " + n(paid) + " paid for what is owned");
    SOAK_EXPECT(f, s.creditLimit == credit, "normakredita " + n(s.creditLimit) + " is not " + n(credit));
}

// A box is ticked while its asset is owned; a box ticked by hand on what is
// not owned is the player's own business.
void checkBoxes(const GameState& s, const WindowView& main, Faults& f) {
    // The check goes one way only: owned requires a ticked box, but a ticked box does not require
    // ownership.
    for (std::size_t i = 0; i < s.businesses.size(); ++i)
        if (s.businesses[i].owned)
            SOAK_EXPECT(f, main["chk" + std::string(kBusinessKeys[i])].value == 1,
                        std::string(kBusinessKeys[i]) + " owned with its box unticked");
    for (std::size_t i = 0; i < s.property.size(); ++i)
        if (s.property[i].owned)
            SOAK_EXPECT(f, main["chk" + std::string(kPropertyKeys[i])].value == 1,
                        std::string(kPropertyKeys[i]) + " owned with its box unticked");
    for (std::size_t i = 0; i < s.staff.size(); ++i) {
        const bool hired = s.staff[i].hired;
        const std::string key(kStaffKeys[i]);
        if (hired) SOAK_EXPECT(f, main["chk" + key].value == 1, key + " hired with the box unticked");
        // Each staff member's buttons are visible exactly while that member is hired. Null entries
        // are skipped, so the third member has no button check.
        for (const char* button : kStaffButtons[i])
            if (button)
                SOAK_EXPECT(f, main[button].visible == hired,
                            std::string(button) + (hired ? " hidden while " : " shown without ") + key);
    }
}

// Compares a box's shown text exactly, with no trimming or number parsing.
void expectText(const WindowView& w, std::string_view box, std::string_view shown, Faults& f) {
    const std::string& text = w[box].text;
    SOAK_EXPECT(f, text == shown,
                w.name + "." + std::string(box) + " shows \"" + text + "\", not \"" + std::string(shown) + "\"");
}

// std::to_chars writes plain digits with a leading minus and no locale grouping; 24 characters
// hold any 64-bit value.
void expectNumber(const WindowView& w, std::string_view box, std::int64_t value, Faults& f) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    expectText(w, box, std::string_view(digits, static_cast<std::size_t>(end - digits)), f);
}

// Runs only in the Settled phase, when the panel must show the state's current numbers.
void checkStatusPanel(const Observation& o, const WindowView& main, Faults& f) {
    const GameState& s = o.state;
    // Cash is widened to 64 bits before the sum, so large holdings cannot overflow the int32
    // addition.
    SOAK_EXPECT(f, s.netWorth == std::int64_t{s.cash} + s.realEstate + s.deposit,
                "sostoyanie " + n(s.netWorth) + " is not nalichnie + nedvizimost + bank");
    // Interest is 5% of the deposit, rounded half-even: a deposit of 30 gives 1.5, which rounds to
    // 2.
    SOAK_EXPECT(f, s.interest == halfEven(std::int64_t{s.deposit} * 5, 100),
                "procenti " + n(s.interest) + " is not 5% of bank " + n(s.deposit));
    // During a casino visit the cash box carries the casino's cash instead.
    if (!o.has("payvhod") && !o.has("kazino")) expectNumber(main, "txtnalichnie", s.cash, f);
    expectText(main, "txtname", s.name, f);
    expectNumber(main, "txtbirzday", s.age, f);
    expectNumber(main, "txtnedvizimost", s.realEstate, f);
    expectNumber(main, "txtbank", s.deposit, f);
    expectNumber(main, "txtprocenti", s.interest, f);
    expectNumber(main, "txtkredit", s.loan, f);
    expectNumber(main, "txtrabocii", s.workers, f);
    expectNumber(main, "txtall", s.netWorth, f);
    // The time box shows the season name, four spaces and then the year.
    expectText(main, "txtvremia", s.seasonName + "    " + n(s.year), f);
    expectNumber(main, "txtrashod", s.expenses, f);
    expectNumber(main, "txtdohod", s.income, f);

    // Each price box paired with the state field it must show; the loop below compares all 19
    // pairs.
    const std::array<std::pair<const char*, std::int32_t>, 19> prices = {{
        {"txtcenarabochego", s.workerPrice},
        {"txtcenavrach", s.doctorPrice},
        {"txtcenaadvokat", s.lawyerPrice},
        {"txtcenaohrana", s.guardsPrice},
        {"txtcenabara", s.businesses[Bar].price},
        {"txtcenazabegalovki", s.businesses[Diner].price},
        {"txtcenadoma", s.businesses[House].price},
        {"txtcenahotel3", s.businesses[Hotel3].price},
        {"txtcenahotel4", s.businesses[Hotel4].price},
        {"txtcenahotel5", s.businesses[Hotel5].price},
        {"txtcenaairporta", s.businesses[Airport].price},
        {"txtcenafabriki", s.businesses[Factory].price},
        {"txtcenazavoda", s.businesses[Plant].price},
        {"txtcenamotocikl", s.property[Motorcycle].price},
        {"txtcenacar", s.property[Car].price},
        {"txtcenahome", s.property[Flat].price},
        {"txtcenawilla", s.property[Villa].price},
        {"txtcenaair", s.property[Plane].price},
        {"txtcenacastle", s.property[Palace].price},
    }};
    for (const auto& [box, price] : prices) expectNumber(main, box, price, f);

    // The grid's five boxes of each company row.
    static const auto kGrid = [] {
        // Built once, on the first call, since the box names never change.
        std::array<std::array<std::string, 5>, 10> boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t column = 0; column < 5; ++column)
                boxes[i][column] = std::string(std::array{"txtdahod", "txtstoimost", "txtstoimostakcii",
                                                          "txtprodazaakcii", "txtpr"}[column]) +
                                   kGridStems[i];
        return boxes;
    }();
    for (std::size_t i = 0; i < s.companies.size(); ++i) {
        const Company& c = s.companies[i];
        // The order matches the column prefixes: income, value, buy price, sell price, percent.
        const std::array<std::int64_t, 5> shown = {c.income, c.value, c.buyPrice, c.sellPrice, c.percent};
        for (std::size_t column = 0; column < shown.size(); ++column)
            expectNumber(main, kGrid[i][column], shown[column], f);
    }
}

// The casino's own boxes must agree with its variables, and the main cash box must show the
// casino's cash instead of the state's.
void checkCasino(const WindowView& casinoView, const WindowView& main, Faults& f) {
    SOAK_EXPECT(f, casinoView.casino, "the casino window has no variables");
    // Stops here because every later line reads through the pointer.
    if (!casinoView.casino) return;
    const casino::Casino& c = *casinoView.casino;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < casino::kPackages.size(); ++i) {
        const casino::ChipLot& lot = c.lots[i];
        const int size = casino::kPackages[i].size;
        // Every lot must hold a whole number of packages: chips equal count times the package
        // size.
        SOAK_EXPECT(f, lot.count >= 0 && lot.chips == lot.count * size,
                    "lot " + n(size) + ": " + n(lot.count) + " packages but " + n(lot.chips) + " chips");
        total += lot.chips;
        expectNumber(casinoView, "txt" + n(size) + "call", lot.count, f);
        expectNumber(casinoView, "txt" + n(size) + "cs", lot.chips, f);
    }
    // The total of all lots must equal chipCount and must not exceed 32767.
    SOAK_EXPECT(f, c.chipCount == total && total <= 32767, "vsegofishek " + n(c.chipCount) + " is not " + n(total));
    int marked = 0;
    // Field 0 must never be marked. Fields 1 to kFields are marked with -1 and unmarked with 0.
    SOAK_EXPECT(f, c.marked[0] == 0, "roulette field 0 marked");
    for (int field = 1; field <= casino::kFields; ++field) {
        const bool isMarked = c.marked[static_cast<std::size_t>(field)] == -1;
        SOAK_EXPECT(f, isMarked || c.marked[static_cast<std::size_t>(field)] == 0,
                    "pole(" + n(field) + ") neither 0 nor -1");
        // A field's button is hidden exactly while the field is marked.
        SOAK_EXPECT(
            f, casinoView["cmds" + n(field)].visible == !isMarked,
            "field " + n(field) + (isMarked ? " marked with its button shown" : " unmarked with its button hidden"));
        marked += isMarked;
    }
    // The bet count must equal the number of marked fields, and at most 6 fields may be marked.
    SOAK_EXPECT(f, c.bets == marked && marked <= 6, "stavki " + n(c.bets) + " with " + n(marked) + " fields marked");
    expectNumber(casinoView, "txtnal", c.cash, f);
    expectNumber(casinoView, "txtcall", c.chipCount, f);
    expectNumber(main, "txtnalichnie", c.cash, f);
}

}  // namespace

// Divides with flooring, so a negative remainder moves the quotient down one. An exact half then
// rounds to the even quotient: 150/100 gives 2, 250/100 gives 2, and -150/100 gives -2.
std::int64_t halfEven(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

// Subtracts from expenses and income the share of every owned business, owned property, hired
// staff member and paid worker. What is left is the part no holding accounts for. When
// stakesInIncome is true, company income is taken out of income as well.
Drift driftOf(const GameState& s, bool stakesInIncome) {
    Drift d{s.expenses, s.income};
    for (const Business& b : s.businesses)
        if (b.owned) {
            d.expenses -= b.upkeep;
            d.income -= b.income;
        }
    for (const Property& p : s.property)
        if (p.owned) d.expenses -= p.upkeep;
    for (const Staff& m : s.staff)
        if (m.hired) d.expenses -= m.wage;
    // Worker wages are read from index 1 up to wageCount, and never past kMaxWorkers; index 0 is
    // not read.
    for (int i = 1; i <= s.wageCount && i <= kMaxWorkers; ++i) d.expenses -= s.workerWages[static_cast<std::size_t>(i)];
    if (stakesInIncome)
        for (const Company& c : s.companies) d.income -= c.income;
    return d;
}

void checkState(const Observation& o, Faults& f) {
    // An ended game is not checked at all.
    if (o.phase == Phase::Over) return;  // the ended game stays as its ending left it
    checkRanges(o.state, f);
    checkAssets(o.state, f);
    // The first observed window is taken as the main window, which every check below reads.
    const WindowView& main = o.windows.front();
    checkBoxes(o.state, main, f);
    if (o.phase == Phase::Settled) checkStatusPanel(o, main, f);
    // The casino checks run only while the casino window is observed.
    if (const WindowView* casinoView = o.window("kazino")) checkCasino(*casinoView, main, f);
}

// The starting values of a new game, then every check that any state must pass.
void checkFreshGame(const Observation& o, Faults& f) {
    const GameState& s = o.state;
    // A fresh game must already be settled with at most two windows open; without that, the value
    // checks below do not run.
    SOAK_EXPECT(f, o.phase == Phase::Settled && o.windows.size() <= 2, "a fresh game is not settled on its own");
    if (o.phase != Phase::Settled) return;
    // The starting cash depends on the name: "kvartirant" gets 10000000, "%%%" gets 1000000, and
    // any other name gets 100000.
    const std::int32_t cash = s.name == "kvartirant" ? 10000000 : s.name == "%%%" ? 1000000 : 100000;
    SOAK_EXPECT(f, !s.name.empty(), "a game without a name");
    SOAK_EXPECT(f, s.cash == cash, "a fresh game of " + s.name + " starts with " + n(s.cash));
    SOAK_EXPECT(f, s.age == s.firstAge && s.age >= 14, "a fresh game starts at age " + n(s.age));
    SOAK_EXPECT(f, s.year == 1999 && s.seasonNumber == 1, "a fresh game starts in " + s.seasonName + " " + n(s.year));
    SOAK_EXPECT(f,
                s.deposit == 0 && s.loan == 0 && s.loanYears == 0 && s.income == 0 && s.expenses == 0 &&
                    s.realEstate == 0 && s.workers == 0,
                "a fresh game starts with money or people of an earlier game");
    SOAK_EXPECT(f, s.health == 0 && s.lifespan == 61 && s.yearsWaited == 4 && s.rank == 0 && !s.topReached,
                "a fresh game starts with an earlier game's health or rank");
    for (std::size_t i = 0; i < s.companies.size(); ++i)
        SOAK_EXPECT(f, s.companies[i].value == kFirstValues[i] && s.companies[i].percent == 0,
                    std::string(kCompanyKeys[i]) + " does not start afresh");
    const WindowView& main = o.windows.front();
    // No control of the main window may have a nonzero value at the start.
    for (const ControlState& c : main.controls) SOAK_EXPECT(f, c.value == 0, "a box is ticked in a fresh game");
    for (const char* hidden : {"cmdup", "cmdhospital", "cmdzdorovie"})
        SOAK_EXPECT(f, !main[hidden].visible, std::string(hidden) + " shown in a fresh game");
    // Runs after the fresh-game checks, so the fault list holds both sets of faults.
    checkState(o, f);
}

}  // namespace delovar::soak
