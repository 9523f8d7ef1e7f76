#include "persist/saved_game_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/season_names.h"
#include "persist/loaded_game.h"

namespace delovar {
namespace {

// A game as it stands after its start, with a few values of either sign.
GameState startedGame() {
    GameState s;
    s.name = "Иван";
    s.age = 30;
    s.firstAge = 30;
    s.lifespan = 61;
    s.year = 1999;
    s.seasonNumber = 1;
    s.seasonName = "Весна";
    s.cash = 100000;
    s.netWorth = 100000;
    s.creditLimit = 5000;
    s.yearsWaited = 4;
    s.workerPrice = 1499;
    s.businesses[Bar].price = 10000;
    s.companies[Microsoft].value = 5000000;
    return s;
}

// std::get throws if the state could not be written, which fails the calling test.
std::string textOf(const GameState& s) { return std::get<std::string>(savedGameText(s)); }

// Splits on CR LF. Text after the last CR LF, including lines that end in LF alone, makes from
// stop short of the end and fails the check.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(SavedGameText, LinesInTheFilesForms) {
    GameState s = startedGame();
    s.cash = -5;
    s.topReached = true;
    s.businesses[Bar].mark = 1;
    const std::vector<std::string> lines = linesOf(textOf(s));
    ASSERT_EQ(lines.size(), 165u);
    EXPECT_EQ(lines[0], "\xC8\xE2\xE0\xED");  // "Иван" in Windows-1251
    EXPECT_EQ(lines[1], " 30 ");
    EXPECT_EQ(lines[2], "-5 ");
    EXPECT_EQ(lines[3], " 0 ");
    EXPECT_EQ(lines[13], "\xC2\xE5\xF1\xED\xE0");  // "Весна"
    EXPECT_EQ(lines[41], "True");
    EXPECT_EQ(lines[42], " 1 ");      // the bar's mark
    EXPECT_EQ(lines[55], " 10000 ");  // the bar's price
    EXPECT_EQ(lines[115], " 5000000 ");

    s.topReached = false;
    EXPECT_EQ(linesOf(textOf(s))[41], "False");
}

TEST(SavedGameText, TextsThatCannotBeWrittenAreRefused) {
    for (const char* name : {"Иван\nПетров", "Иван\r", "日本", "Иван 😀"}) {
        GameState s = startedGame();
        s.name = name;
        const auto result = savedGameText(s);
        ASSERT_TRUE(std::holds_alternative<FileFault>(result)) << name;
        EXPECT_EQ(std::get<FileFault>(result).line, 1) << name;
    }
}

TEST(SavedGameText, WhatTheGameCanReachComesBack) {
    GameState s = startedGame();
    // A name with leading blanks, quotes and commas, the lowest 32-bit cash, and negative loan,
    // health, lifespan and company value must all read back equal.
    s.name = "  \"Иван, сын Петра\", 3-й";
    s.cash = -2147483647 - 1;
    s.loan = -17;
    s.health = -9;
    s.lifespan = -3;
    s.companies[Gramada].value = -140000;
    s.companies[Gramada].percent = 100;
    s.loanYears = 9;
    s.rank = 5;
    s.yearsWaited = 0;
    s.topReached = true;
    s.seasonNumber = 4;
    s.seasonName = "Зима";
    s.staff[Guards] = {true, 1, 5350};
    GameState back = startedGame();
    back.name = "другой";
    // readSavedValues fills the given state and returns no fault on success; back starts with
    // another name, so the name has to come from the text.
    ASSERT_EQ(readSavedValues(textOf(s), back), std::nullopt);
    s.staff[Guards].hired = false;  // not in the file: loading rebuilds it
    EXPECT_EQ(back, s);
}

TEST(SavedGameText, LenientAboutBlanksAndLineEnds) {
    std::vector<std::string> lines = linesOf(textOf(startedGame()));
    // Missing or extra blanks around numbers and Booleans must be accepted, as must a missing last
    // line end and LF-only line ends.
    lines[2] = "100000";
    lines[1] = "   30";
    lines[41] = " False ";
    std::string text = joined(lines);
    text.resize(text.size() - 2);  // no line end after the last line
    std::string unixText;
    for (char c : text)
        if (c != '\r') unixText += c;
    for (const std::string& variant : {text, unixText}) {
        const auto loaded = loadedGame(variant, GameState{});
        ASSERT_TRUE(std::holds_alternative<GameState>(loaded)) << describe(std::get<FileFault>(loaded));
        EXPECT_EQ(std::get<GameState>(loaded).cash, 100000);
        EXPECT_EQ(std::get<GameState>(loaded).age, 30);
    }
}

TEST(SavedGameText, DamagedFilesNameTheLineAndTheFault) {
    const std::vector<std::string> good = linesOf(textOf(startedGame()));
    // Replaces one line, counted from 1 as the faults count, in a copy of the good file.
    const auto with = [&good](std::size_t line, std::string text) {
        std::vector<std::string> lines = good;
        lines[line - 1] = std::move(text);
        return joined(lines);
    };
    const auto firstLines = [&good](std::size_t count) {
        return joined(std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(count)));
    };
    const struct {
        const char* what;
        std::string bytes;
        FileFault fault;
    } cases[] = {
        {"empty", "", {0, "файл пуст"}},
        {"a UTF-8 byte order mark",
         "\xEF\xBB\xBF" + joined(good),
         {0, "файл начинается с метки порядка байтов UTF-8, а сохранённая игра пишется в кодировке Windows-1251"}},
        {"one line", firstLines(1), {0, "в файле 1 строка вместо 165"}},
        {"short", firstLines(164), {0, "в файле 164 строки вместо 165"}},
        {"long", joined(good) + " 0 \r\n", {0, "в файле больше 165 строк"}},
        {"a letter in a number", with(3, " 12a "), {3, "здесь должно быть целое число"}},
        {"a blank inside a number", with(3, " 12 3 "), {3, "здесь должно быть целое число"}},
        {"a plus sign", with(3, "+5"), {3, "здесь должно быть целое число"}},
        {"an empty number", with(7, ""), {7, "здесь должно быть целое число"}},
        {"a fraction", with(3, " 1.5 "), {3, "здесь должно быть целое число"}},
        {"too wide for 16 bits", with(12, " 32768 "), {12, "число вне пределов от 1999 до 32767"}},
        {"too wide for 32 bits", with(3, " 2147483648 "), {3, "число вне пределов от -2147483648 до 2147483647"}},
        {"too wide for anything",
         with(3, "-99999999999999999999999"),
         {3, "число вне пределов от -2147483648 до 2147483647"}},
        {"a mark of 2", with(43, " 2 "), {43, "число вне пределов от 0 до 1"}},
        {"a staff mark of -1", with(22, "-1 "), {22, "число вне пределов от 0 до 1"}},
        {"51 workers", with(9, " 51 "), {9, "число вне пределов от 0 до 50"}},
        {"season 5", with(13, " 5 "), {13, "число вне пределов от 1 до 4"}},
        {"a stake of 101", with(156, " 101 "), {156, "число вне пределов от 0 до 100"}},
        {"rank 6", with(39, " 6 "), {39, "число вне пределов от 0 до 5"}},
        {"a negative price", with(56, "-10000 "), {56, "число вне пределов от 0 до 2147483647"}},
        {"an unknown Boolean", with(42, "Yes"), {42, "здесь должно быть True или False"}},
        {"a Boolean as a number", with(42, "-1 "), {42, "здесь должно быть True или False"}},
        {"a byte Windows-1251 lacks", with(1, "\xC8\x98"), {1, "знаки, которых нет в кодировке Windows-1251"}},
        {"a carriage return in a name", with(1, "\xC8\r\xC8"), {1, "знак возврата каретки внутри строки"}},
        {"a season that is not its number",
         with(14, "\xCB\xE5\xF2\xEE"),
         {14, "название сезона не совпадает с его номером в строке 13"}},
        {"wages for fewer workers", with(16, " 3 "), {16, "число зарплат не совпадает с числом рабочих в строке 9"}},
        {"a net worth past 32 bits",
         with(5, " 2147483647 "),
         {0, "наличные, недвижимость и вклад вместе больше, чем игра может учесть"}},
    };
    for (const auto& c : cases) {
        // Each case must be refused with exactly its line and its text; loading starts from a
        // default GameState.
        const auto loaded = loadedGame(c.bytes, GameState{});
        ASSERT_TRUE(std::holds_alternative<FileFault>(loaded)) << c.what;
        EXPECT_EQ(std::get<FileFault>(loaded), c.fault) << c.what << ": " << describe(std::get<FileFault>(loaded));
    }
}

TEST(SavedGameText, FaultsReadAsSentences) {
    EXPECT_EQ(describe({9, "число вне пределов от 0 до 50"}), "строка 9 — число вне пределов от 0 до 50");
    EXPECT_EQ(describe({0, "файл пуст"}), "файл пуст");
}

// The wages the file does not keep are spread again from `expenses`.
TEST(WorkerWages, SpreadFromTheWorkersShareOfTheExpenses) {
    // The workers' share is the expenses less the upkeep of the owned bar, 630, and the hired
    // doctor, 1550; the sold house and the lawyer who is not hired do not count. A share below
    // zero gives zero wages. With 452 left for three workers: 150 each, and the remainder of 2
    // adds one to each of the last two.
    const struct {
        const char* what;
        std::int16_t workers;
        std::int32_t expenses;
        std::vector<std::int16_t> wages;  // entries 1..workers
    } cases[] = {
        {"even", 3, 630 + 1550 + 450, {150, 150, 150}},
        {"the latest hired take the remainder", 3, 630 + 1550 + 452, {150, 151, 151}},
        {"less than the assets take", 2, 100, {0, 0}},
        {"no workers", 0, 630 + 1550 + 452, {}},
        {"fifty, all but the first taking one more", 50, 630 + 1550 + 50 * 249 + 49,
         [] {
             // Fifty workers share 50 × 249 + 49: 249 each, and the remainder of 49 adds one to
             // each of the last 49.
             std::vector<std::int16_t> wages(50, 250);
             wages[0] = 249;
             return wages;
         }()},
    };
    for (const auto& c : cases) {
        GameState s;
        s.workers = s.wageCount = c.workers;
        s.expenses = c.expenses;
        s.businesses[Bar] = {true, 1, 0, 10500, 630, 840};
        s.businesses[House] = {false, 0, 0, 40000, 2400, 3200};  // sold: its upkeep no longer counts
        s.staff[Doctor] = {true, 1, 1550};
        s.staff[Lawyer] = {false, 0, 3200};
        // Filling with 77 shows which entries the rebuild writes: entries past the workers become
        // 0, and entry 51 keeps 77.
        s.workerWages.fill(77);
        ASSERT_EQ(rebuildWorkerWages(s), std::nullopt) << c.what;
        for (int i = 1; i <= kMaxWorkers; ++i) {
            const std::int16_t want = i <= c.workers ? c.wages[static_cast<std::size_t>(i - 1)] : 0;
            EXPECT_EQ(s.workerWages[i], want) << c.what << ", entry " << i;
        }
        EXPECT_EQ(s.workerWages[51], 77) << "the file keeps entry 51";
    }
}

TEST(WorkerWages, AShareNoWageCanHoldIsAFaultOfTheExpensesLine) {
    GameState s;
    s.workers = s.wageCount = 1;
    s.expenses = 40000;
    EXPECT_EQ(rebuildWorkerWages(s), (FileFault{15, "расход в сезон больше, чем могут стоить рабочие и имущество"}));
}

}  // namespace
}  // namespace delovar
