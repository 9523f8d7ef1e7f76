/*
 * Starts a game. It asks for the player's name and age, unless the game was restarted. It then
 * resets the state to its starting values, applies the cash that certain names grant, draws prices
 * and refreshes the status. readNumber reads a typed age, rounding halves to even and capping very
 * long numbers, and parseAge narrows the result to 16 bits. nextGame carries the name and first
 * age into a fresh state marked restarted, so the next startGame skips the questions.
 */
#include "game/game_start.h"

#include <array>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/season_names.h"
#include "game/code_page.h"
#include "game/price_list.h"
#include "game/status.h"

namespace delovar {
namespace {

constexpr std::string_view kDefaultName = "Степан Лукошкин";
constexpr std::int16_t kYoungest = 14;

// Each company's starting value, by company index; applyStartValues copies entry i into company i.
constexpr std::array<std::int32_t, 10> kStartValues = {5000000, 4000000, 5000000, 3000000, 3500000,
                                                       750000,  2750000, 500000,  1000000, 2500000};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Strips spaces and tabs from both ends; an all-blank text becomes empty, which readNumber then
// rejects.
std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The number a text holds: a whole number, or one with a "." fraction rounded
// half to even. A number past six digits comes back as ten million with its
// sign. nullopt when the text is no number at all.
std::optional<std::int64_t> readNumber(std::string_view text) {
    std::string_view t = trimBlanks(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    const auto point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    // An empty text, a lone sign or a lone "." leaves both parts empty and is no number. ".5"
    // reads as 0 with a fraction.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole)
        if (!isDigit(c)) return std::nullopt;
    for (char c : fraction)
        if (!isDigit(c)) return std::nullopt;

    // Anything past six digits is far outside 16 bits; keep the count exact.
    constexpr std::int64_t kFarTooLarge = 10000000;
    const auto significant = whole.find_first_not_of('0');
    // Leading zeros don't count: "0001234567" has seven significant digits and comes back as
    // 10000000, which parseAge then rejects as out of range.
    if (significant != std::string_view::npos && whole.size() - significant > 6)
        return negative ? -kFarTooLarge : kFarTooLarge;
    std::int64_t magnitude = 0;
    for (char c : whole) magnitude = magnitude * 10 + (c - '0');

    // Halves to even, decided on the digits themselves.
    if (!fraction.empty()) {
        const bool overHalf =
            fraction[0] > '5' || (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string_view::npos);
        const bool exactHalf = fraction[0] == '5' && !overHalf;
        // "18.5" is an exact half and 18 is even, so it stays 18. "19.5" becomes 20, and "18.51"
        // is over half, so it becomes 19.
        if (overHalf || (exactHalf && magnitude % 2 == 1)) ++magnitude;
    }
    return negative ? -magnitude : magnitude;
}

// A saved game holds the name as one line of its code page: a line break or
// any other control character would break it.
bool canBeSaved(std::string_view name) {
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return fitsCp1251(name);
}

}  // namespace

std::optional<std::int16_t> parseAge(std::string_view text) {
    const auto value = readNumber(text);
    // Negative ages pass here; askNameAndAge raises anything under 14 afterwards.
    if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

bool isNumberText(std::string_view text) { return readNumber(text).has_value(); }

void askNameAndAge(Game& game) {
    GameState& s = game.state();
    for (;;) {
        s.name = game.ask("Имя", "Введите имя", "");
        if (canBeSaved(s.name)) break;
        game.message("Нельзя",
                     "В имени есть знаки, которые игра не сможет сохранить. "
                     "Используйте русские или латинские буквы, цифры и знаки препинания");
    }
    std::int16_t age = 0;
    for (;;) {
        std::string answer = game.ask("Возраст", "Сколько вам лет?", "18");
        // An empty answer takes the default shown in the question, 18.
        if (answer.empty()) answer = "18";
        if (const auto parsed = parseAge(answer)) {
            age = *parsed;
            break;
        }
        // A number that failed parseAge lay outside 16 bits, so this message gives the allowed
        // range instead of asking for digits.
        if (isNumberText(answer))
            game.message("Нельзя", "Возраст нужно ввести числом от " + std::to_string(kYoungest) + " до " +
                                       std::to_string(INT16_MAX) + ", например 18");
        else
            game.message("Нельзя", "Возраст нужно ввести числом, например 18");
    }
    s.age = age;
    // The default name is put in only after the save check, which an empty name passes.
    if (s.name.empty()) s.name = std::string(kDefaultName);
    if (s.age < kYoungest) {
        game.message("Нельзя", "Меньше 14-и лет ставить нельзя");
        s.age = kYoungest;
    }
    // firstAge keeps the starting age, so applyStartValues can start a restart from it again.
    s.firstAge = s.age;
}

void applyStartValues(GameState& s) {
    s.age = s.firstAge;
    s.topReached = false;
    s.yearsWaited = 4;
    s.lifespan = 61;
    s.health = 0;
    for (Company& c : s.companies) c.trouble = 0;
    s.companies[Microsoft].percent = 0;
    s.creditLimit = 5000;
    s.wageCount = 0;
    s.expenses = 0;
    s.loanYears = 0;
    s.seasonNumber = 1;
    s.year = kFirstYear;
    s.seasonName = std::string(seasonName(1));
    for (std::size_t i = 0; i < s.companies.size(); ++i) s.companies[i].value = kStartValues[i];
    s.cash = 100000;
    s.realEstate = 0;
    s.deposit = 0;
    s.interest = 0;
    s.loan = 0;
    s.workers = 0;
    s.netWorth = s.cash + s.realEstate + s.deposit;
}

void applySecretNames(GameState& s) {
    if (s.name == "%%%") s.cash = 1000000;
    if (s.name == "kvartirant") s.cash = 10000000;
}

void startGame(Game& game) {
    if (!game.state().restarted) askNameAndAge(game);
    // Start values come before the secret names, which overwrite the cash; prices are drawn before
    // the status is refreshed.
    applyStartValues(game.state());
    applySecretNames(game.state());
    drawPrices(game);
    refreshStatus(game);
}

// Only the name and first age carry over; restarted makes the next startGame skip the questions.
GameState nextGame(const GameState& ended) {
    GameState fresh;
    fresh.name = ended.name;
    fresh.firstAge = ended.firstAge;
    fresh.restarted = true;
    return fresh;
}

void resumedGame(Game& game) { game.state().restarted = true; }

}  // namespace delovar
