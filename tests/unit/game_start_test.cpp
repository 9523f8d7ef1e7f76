/*
 * Checks how the start of the program turns the player's two answers into a name and an age, which
 * exact names change the starting cash, and what a new game begins with. Also checks how
 * drawPrices takes its nineteen draws in list order, and how refreshStatus derives interest and
 * net worth. Most tests build a GameFixture, queue answers and draws, run the game and read back
 * the game state, window texts and transcript lines. parseAge and isNumberText are also called on
 * their own.
 */
#include "game/game_start.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "game/price_list.h"
#include "game/status.h"
#include "game_fixture.h"

namespace delovar {
namespace {

using testing::GameFixture;

TEST(AgeText, WholeNumbersFractionsAndBlanks) {
    const struct {
        const char* text;
        std::optional<std::int16_t> age;
    } cases[] = {
        {"30", 30},
        {"  30  ", 30},
        {"+30", 30},
        {"-5", -5},
        {"0", 0},
        {"14.5", 14},
        {"15.5", 16},
        {"14.51", 15},
        {"14.4999", 14},
        {".5", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"0000000030", 30},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"3 0", std::nullopt},
        {"30лет", std::nullopt},
        {"1e3", std::nullopt},
        {".", std::nullopt},
        {"--5", std::nullopt},
        {"30,5", std::nullopt},
    };
    // The text is quoted in the failure output so that leading and trailing blanks stay visible.
    for (const auto& c : cases) EXPECT_EQ(parseAge(c.text), c.age) << '"' << c.text << '"';
}

// What the two questions make of the player's answers, and what they show.
TEST(GameStart, QuestionsAndTheirDefaults) {
    // An empty answer stands for Cancel: the name falls back to the default and the age to 18. An
    // age below 14, zero and negatives included, is raised to 14 and adds one message, while "
    // 13.5 " rounds to 14 first and so passes without it.
    const struct {
        const char* name;
        const char* age;
        const char* expectedName;
        std::int16_t expectedAge;
        bool underAgeMessage;
    } cases[] = {
        {"Иван", "30", "Иван", 30, false},      {"", "", "Степан Лукошкин", 18, false},  // Cancel on both
        {"Иван", "14", "Иван", 14, false},      {"Иван", "13", "Иван", 14, true},
        {"", "0", "Степан Лукошкин", 14, true}, {"Иван", "-7", "Иван", 14, true},
        {"Иван", "61", "Иван", 61, false},      {"Иван", " 13.5 ", "Иван", 14, false},  // 13.5 rounds to 14
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.answer(c.name);
        f.answer(c.age);
        f.game.startProgram();
        EXPECT_EQ(f.state().name, c.expectedName);
        EXPECT_EQ(f.state().age, c.expectedAge);
        // firstAge holds the same corrected value as age right after the start.
        EXPECT_EQ(f.state().firstAge, c.expectedAge);
        // Three lines when the age is accepted, and one more for the under-age message.
        ASSERT_EQ(f.lines.size(), c.underAgeMessage ? 4u : 3u) << c.age;
        // Both questions come before the under-age message, and the window opens last.
        EXPECT_EQ(f.lines[0].rfind("input \"Имя\"", 0), 0u);
        EXPECT_EQ(f.lines[1].rfind("input \"Возраст\"", 0), 0u);
        if (c.underAgeMessage) {
            EXPECT_EQ(f.lines[2], "message \"Нельзя\" \"Меньше 14-и лет ставить нельзя\"");
        }
        EXPECT_EQ(f.lines.back(), "open Delovar");
    }
}

// isNumberText only decides whether the text reads as a number. So 32768, -32769 or a twenty-digit
// number still count even though parseAge refuses them. The forms parseAge rejects as text, such
// as a blank, an exponent, a comma, a double sign or a trailing letter, do not count.
TEST(AgeText, NumbersOutOfRangeAreStillNumbers) {
    for (const char* number : {"32768", "-32769", "999999", "32767.5", "99999999999999999999", " -0000040000.1 "})
        EXPECT_TRUE(isNumberText(number)) << number;
    for (const char* text : {"", "abc", "3 0", "1e3", ".", "--5", "30,5", "99999999999999999999x"})
        EXPECT_FALSE(isNumberText(text)) << '"' << text << '"';
}

// A text that is no number, and a number too large for an age, are refused
// each with its own message, and the question is asked again.
TEST(GameStart, AgeThatIsNoNumberOrOutOfRangeIsAskedAgain) {
    // Four age answers are queued: a word, two numbers out of range and a valid one. Each refusal
    // adds a message and one more question, so the transcript holds the name question, four age
    // questions, three messages and the opening, nine lines.
    GameFixture f;
    f.answer("Иван");
    f.answer("тридцать");
    f.answer("40000");
    f.answer("-99999999");
    f.answer("30");
    f.game.startProgram();
    EXPECT_EQ(f.state().age, 30);
    ASSERT_EQ(f.lines.size(), 9u);
    EXPECT_EQ(f.lines[2], "message \"Нельзя\" \"Возраст нужно ввести числом, например 18\"");
    EXPECT_EQ(f.lines[4], "message \"Нельзя\" \"Возраст нужно ввести числом от 14 до 32767, например 18\"");
    EXPECT_EQ(f.lines[6], f.lines[4]);
    // The line holds the title, the prompt, the offered text 18 and, after the arrow, the answer
    // given.
    EXPECT_EQ(f.lines[7], "input \"Возраст\" \"Сколько вам лет?\" \"18\" -> \"30\"");
}

// A name with a character the saved game's code page lacks is refused and asked again.
TEST(GameStart, NameTheSavedGameCannotHoldIsAskedAgain) {
    GameFixture f;
    f.answer("Иван 🙂");
    f.answer("Жан-Поль «Бельмондо»");  // dashes and guillemets exist in the code page
    f.answer("30");
    f.game.startProgram();
    EXPECT_EQ(f.state().name, "Жан-Поль «Бельмондо»");
    // The refusal follows the first name question directly, before any age question.
    EXPECT_EQ(f.lines[1].rfind("message \"Нельзя\"", 0), 0u);
}

// Only the exact names %%% and kvartirant change the starting cash. A change of case, a shorter
// name or a leading blank leaves the usual 100000.
TEST(GameStart, SecretNamesAreExactAndCaseSensitive) {
    const struct {
        const char* name;
        std::int32_t cash;
    } cases[] = {
        {"%%%", 1000000}, {"kvartirant", 10000000}, {"Kvartirant", 100000}, {"KVARTIRANT", 100000},
        {"%%", 100000},   {" %%%", 100000},         {"Иван", 100000},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.start(c.name);
        EXPECT_EQ(f.state().cash, c.cash) << c.name;
        // The status refresh runs after the secret names.
        EXPECT_EQ(f.state().netWorth, c.cash) << c.name;
        EXPECT_EQ(f.text("txtall"), std::to_string(c.cash));
    }
}

TEST(GameStart, StartValues) {
    GameFixture f;
    f.start("Иван", "30", 0.5);
    const GameState& s = f.state();
    EXPECT_EQ(s.year, 1999);
    EXPECT_EQ(s.seasonNumber, 1);
    EXPECT_EQ(s.seasonName, "Весна");
    EXPECT_EQ(s.yearsWaited, 4);
    EXPECT_EQ(s.lifespan, 61);
    EXPECT_EQ(s.creditLimit, 5000);
    EXPECT_FALSE(s.topReached);
    EXPECT_EQ(s.companies[Creative].value, 750000);
    EXPECT_EQ(s.companies[Gramada].value, 500000);
    // A nonzero buy price for this company shows its derived exchange figures were computed during
    // the start.
    EXPECT_EQ(s.companies[Microsoft].buyPrice, 12500) << "the exchange is recomputed at the start";
    EXPECT_EQ(f.text("txtvremia"), "Весна    1999");
    EXPECT_EQ(f.text("txtname"), "Иван");
    EXPECT_EQ(f.text("txtbirzday"), "30");
    // These stay hidden at the start; the health tests make two of them visible themselves before
    // clicking.
    for (const char* hidden : {"cmdup", "cmdhospital", "cmdzdorovie"}) EXPECT_FALSE(f.main()[hidden].visible) << hidden;
}

// Each price rises with the draw across a fixed span, as the worker's goes from 1499 at 0 through
// 1999 at 0.5 to 2499 at the top. In 2010, eleven years on, the prices of people are 11 higher,
// while the bar, plant and palace are unchanged.
TEST(PriceList, RangesAtTheFirstYearAndALaterOne) {
    // The lowest draw and the highest draw a 24-bit source can give.
    const double top = 1.0 - 1.0 / 16777216.0;
    const struct {
        std::int16_t year;
        double u;
        std::int32_t worker, doctor, lawyer, guards, bar, plant, palace;
    } cases[] = {
        {1999, 0.0, 1499, 15499, 31999, 53499, 10000, 2000000, 1000000},
        {1999, top, 2499, 16499, 34999, 63499, 11000, 3000000, 1200000},
        {1999, 0.5, 1999, 15999, 33499, 58499, 10500, 2500000, 1100000},
        {2010, 0.0, 1510, 15510, 32010, 53510, 10000, 2000000, 1000000},  // people cost 1 more a year
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        // The year is changed before the draws are queued, so drawPrices reads the new year.
        // start() has already spent its own nineteen draws.
        f.state().year = c.year;
        for (int i = 0; i < 19; ++i) f.random.queue(c.u);
        drawPrices(f.game);
        const GameState& s = f.state();
        EXPECT_EQ(s.workerPrice, c.worker);
        EXPECT_EQ(s.doctorPrice, c.doctor);
        EXPECT_EQ(s.lawyerPrice, c.lawyer);
        EXPECT_EQ(s.guardsPrice, c.guards);
        EXPECT_EQ(s.businesses[Bar].price, c.bar);
        EXPECT_EQ(s.businesses[Plant].price, c.plant);
        EXPECT_EQ(s.property[Palace].price, c.palace);
        // drawPrices also writes the worker and palace prices into their window texts.
        EXPECT_EQ(f.text("txtcenarabochego"), std::to_string(c.worker));
        EXPECT_EQ(f.text("txtcenacastle"), std::to_string(c.palace));
    }
}

TEST(PriceList, DrawsInTheOrderOfTheList) {
    GameFixture f;
    f.start();
    // Only the bar's price should leave its draw-0 value, while guards and diner keep theirs,
    // which pins which draw each price takes.
    for (int i = 0; i < 19; ++i) f.random.queue(i == 4 ? 0.5 : 0.0);  // the fifth draw is the bar's
    drawPrices(f.game);
    EXPECT_EQ(f.state().businesses[Bar].price, 10500);
    EXPECT_EQ(f.state().guardsPrice, 53499);
    EXPECT_EQ(f.state().businesses[Diner].price, 20000);
}

// Interest is 5 percent of the deposit in whole units: 100000 gives 5000, 30 and 50 both give 2
// (1.5 and 2.5 to the even neighbour) and 10 gives 0. Net worth is deposit plus cash, so a cash of
// -500 lowers it.
TEST(StatusRefresh, InterestAndNetWorth) {
    const struct { std::int32_t deposit, interest; } cases[] = {{10, 0}, {30, 2}, {50, 2}, {100000, 5000}, {0, 0}};
    for (const auto& c : cases) {
        GameFixture f;
        f.start();
        f.state().deposit = c.deposit;
        f.state().cash = -500;
        refreshStatus(f.game);
        EXPECT_EQ(f.state().interest, c.interest) << c.deposit;
        EXPECT_EQ(f.state().netWorth, c.deposit - 500);
        EXPECT_EQ(f.text("txtnalichnie"), "-500");
        EXPECT_EQ(f.text("txtprocenti"), std::to_string(c.interest));
    }
}

// 2000000000 twice is 4000000000, past the signed 32-bit limit of 2147483647, so refreshStatus
// throws Overflow.
TEST(StatusRefresh, NetWorthPast32BitsIsRefused) {
    GameFixture f;
    f.start();
    f.state().cash = 2000000000;
    f.state().deposit = 2000000000;
    EXPECT_THROW(refreshStatus(f.game), Overflow);
}

}  // namespace
}  // namespace delovar
