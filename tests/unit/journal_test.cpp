// What the journal keeps of a season: the money that came in and went out,
// the news, every message, what an incident took, and health changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

namespace delovar {
namespace {

bool has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

std::string joined(const std::vector<std::string>& events) {
    std::string all;
    for (const std::string& e : events) all += e + "\n";
    return all;
}

// A season of endless refusals, or of a message as long as a name can make
// it, keeps the history of a size the kept game can be read back at.
TEST(JournalEvents, ASeasonKeepsItsFirstMessagesAndCountsTheRest) {
    testing::GameFixture g;
    g.start();
    g.state().cash = 0;
    constexpr std::size_t kRefusals = 3 * kEventsKept;
    for (std::size_t i = 0; i < kRefusals; ++i) g.click("cmdraboci");  // "Нет наличных", each time
    g.journal->told(std::string(3 * kLongestEvent, 'x'));
    g.journal->told("Иван");
    g.click("cmdraboci");
    const std::vector<std::string>& events = g.journal->history().back().events;
    ASSERT_EQ(events.size(), kEventsKept);
    EXPECT_EQ(events.front(), "Нет денег: Нет наличных");
    EXPECT_EQ(events.back(), "… и ещё сообщений: " + std::to_string(kRefusals + 3 - (kEventsKept - 1)));
    for (const std::string& e : events) EXPECT_LE(e.size(), kLongestEvent);

    testing::GameFixture shortOnes;
    shortOnes.start();
    shortOnes.journal->told(std::string(3 * kLongestEvent, 'x'));
    std::string letters = "Иван";
    while (letters.size() < kLongestEvent + 10) letters += "я";  // two bytes each: cut whole
    shortOnes.journal->told(letters);
    shortOnes.click("cmdraboci");
    const std::vector<std::string>& cut = shortOnes.journal->history().back().events;
    ASSERT_GE(cut.size(), 2u);
    EXPECT_EQ(cut[0], std::string(kLongestEvent - 3, 'x') + "…");
    EXPECT_LE(cut[1].size(), kLongestEvent);
    EXPECT_TRUE(cut[1].ends_with("я…")) << "cut where a letter begins";
}

TEST(JournalEvents, ASeasonTellsItsMoneyItsMessagesAndWhatAnIncidentTook) {
    const struct {
        const char* what;
        double incidentDraw;
        std::vector<std::string> told;
    } cases[] = {
        {"a theft",
         0.46667,
         {"Украли деньги: Какой-то мальчишка выхватил у вас бумажник и смотался", "Украдено: 3000",
          "Наличные: 76001 → 73551"}},
        {"a fight",
         0.13333,
         {"Драка: Вас неплохо побили, уровень здоровья уменьштлся", "Здоровье после драки: -1", "Здоровье: 0 → -1",
          "Наличные: 76001 → 76551"}},
    };
    for (const auto& c : cases) {
        testing::GameFixture g;
        g.start();
        g.click("cmdraboci");
        g.click("cmdbar");
        g.click("cmdmicrosoftp");
        ASSERT_EQ(g.journal->history().size(), 1u);
        g.draws({0, c.incidentDraw, 0});
        g.click("cmdendturn");
        EXPECT_EQ(g.journal->history().size(), 1u) << c.what << ": the season is not over before its results are read";
        for (int i = 0; i < 40; ++i) g.random.queue(0);
        g.click(kResultsWindow, "cmdok");
        ASSERT_EQ(g.journal->history().size(), 2u) << c.what;
        const auto& events = g.journal->history()[0].events;
        for (const std::string& event : c.told)
            EXPECT_TRUE(has(events, event)) << c.what << ": " << event << "\nin\n" << joined(events);
        EXPECT_TRUE(has(events, "Доход от дел: +800")) << joined(events);
        EXPECT_TRUE(has(events, "Доход от акций: +500")) << joined(events);
        EXPECT_TRUE(has(events, "Зарплаты и содержание: −750")) << joined(events);
        EXPECT_TRUE(g.journal->history()[1].events.empty());
    }
}

}  // namespace
}  // namespace delovar
