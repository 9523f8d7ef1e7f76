// The social ladder: promotions, refusals, the break between attempts and
// the season-end review.

#include "assets/ladder.h"

#include <gtest/gtest.h>

#include "played_game.h"

namespace delovar::testing {
namespace {

// A game with the lawyer hired and the first `pieces` pieces of property owned.
void prepare(PlayedGame& g, std::int16_t step, std::int16_t yearsWaited, std::size_t pieces) {
    // Cash is set to ten million so that hiring the lawyer and every purchase go through; the
    // lawyer is hired first, and then the first `pieces` keys of kPropertyKeys are bought in
    // order.
    GameState& s = g.state();
    s.cash = 10000000;
    g.click("cmdadvokat");
    for (std::size_t i = 0; i < pieces; ++i) g.click("cmd" + std::string(kPropertyKeys[i]));
    // Rank and the years of the break are written last and directly, after the clicks.
    s.rank = step;
    s.yearsWaited = yearsWaited;
}

// Each case starts with the full break of 4 years and exactly the property its step needs: three
// pieces to leave steps 0 and 1, five for steps 2 and 3, six for step 4.
TEST(Ladder, EachStepIsReachedWithItsProperty) {
    const struct {
        std::int16_t from;
        std::size_t pieces;
        const char* text;
    } cases[] = {
        {0, 3, "Теперь вы барыга"},          {1, 3, "Теперь вы валютчик"}, {2, 5, "Теперь вы перекупщик"},
        {3, 5, "Теперь вы предприниматель"}, {4, 6, "Теперь вы ДЕЛОВАР"},
    };
    for (const auto& c : cases) {
        PlayedGame g;
        prepare(g, c.from, 4, c.pieces);
        g.state().cash = 1;  // the status panel shows otherwise: the ladder does not refresh it
        const std::vector<ControlState> shown = g.controls();
        EXPECT_EQ(g.click("cmdup"), Lines{message("Повышение", c.text)}) << c.from;
        // The snapshot taken before the click shows that a promotion changes no control in the
        // window.
        EXPECT_EQ(g.controls(), shown);
        EXPECT_EQ(g.state().rank, c.from + 1);
        EXPECT_EQ(g.state().yearsWaited, 0);
        // topReached turns true only on the promotion from step 4 to step 5.
        EXPECT_EQ(g.state().topReached, c.from == 4);
    }
}

// Each case owns one piece fewer than the promotion needs, or none at step 0. The rank stays, but
// the refusal still resets the break to 0.
TEST(Ladder, AStepIsRefusedWithoutItsPropertyAndTheBreakStartsAgain) {
    const struct {
        std::int16_t from;
        std::size_t pieces;
        const char* text;
    } cases[] = {
        {0, 0, "Нужно купить мотоцикл, машину и квартиру"},
        {1, 2, "Нужно купить мотоцикл, машину и квартиру"},
        {2, 3, "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"},
        {3, 4, "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"},
        {4, 5, "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок"},
    };
    for (const auto& c : cases) {
        PlayedGame g;
        prepare(g, c.from, 4, c.pieces);
        EXPECT_EQ(g.click("cmdup"), Lines{message("Нет", c.text)}) << c.from;
        EXPECT_EQ(g.state().rank, c.from);
        EXPECT_EQ(g.state().yearsWaited, 0);
        EXPECT_FALSE(g.state().topReached);
    }
}

// With all six pieces owned, only the break holds the player back. The message counts 4 minus the
// years waited, so 1 year waited shows 3.
TEST(Ladder, TheWaitingMessageCountsTheYearsLeft) {
    for (std::int16_t yearsWaited = 0; yearsWaited < 4; ++yearsWaited) {
        PlayedGame g;
        prepare(g, 1, yearsWaited, 6);
        EXPECT_TRUE(
            g.refuses("cmdup", "Ждёмс",
                      "Перерыв в избирательстве 4 года, вам осталось ждать: " + std::to_string(4 - yearsWaited)));
    }
}

// 3 years waited leaves 1. One countBreakYear makes it 4, and the promotion succeeds. The
// promotion resets the break, so the very next click shows 4 left. Six more changes of year stop
// the count at 4.
TEST(Ladder, TheChangeOfYearEndsTheBreak) {
    PlayedGame g;
    prepare(g, 0, 3, 3);
    EXPECT_TRUE(g.refuses("cmdup", "Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: 1"));
    countBreakYear(g.state());
    EXPECT_EQ(g.click("cmdup"), Lines{message("Повышение", "Теперь вы барыга")});
    EXPECT_EQ(g.click("cmdup"), Lines{message("Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: 4")});
    for (int year = 1; year <= 6; ++year) {
        countBreakYear(g.state());
        EXPECT_EQ(g.state().yearsWaited, std::min(year, 4));
    }
}

// At the top with the full break waited, a click shows only "Предел" and resets the break. With 1
// year waited, it shows both messages and leaves the count at 1.
TEST(Ladder, AtTheTopAClickOnlyRestartsTheBreak) {
    PlayedGame g;
    prepare(g, 5, 4, 6);
    g.state().topReached = true;
    EXPECT_EQ(g.click("cmdup"), Lines{message("Предел", "Вы уже ДЕЛОВАР")});
    EXPECT_EQ(g.state().rank, 5);
    EXPECT_EQ(g.state().yearsWaited, 0);

    g.state().yearsWaited = 1;
    EXPECT_EQ(g.click("cmdup"), (Lines{message("Предел", "Вы уже ДЕЛОВАР"),
                                       message("Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: 3")}));
    EXPECT_EQ(g.state().yearsWaited, 1);
}

// cmdobshestvo names ranks 0 to 5; a rank outside that range shows no message.
TEST(Ladder, TheStepIsShownByName) {
    const char* names[] = {"Обычный человек", "Барыга", "Валютчик", "Перекупщик", "Предприниматель", "Деловар"};
    PlayedGame g;
    for (std::int16_t step = 0; step <= 5; ++step) {
        g.state().rank = step;
        EXPECT_EQ(g.click("cmdobshestvo"), Lines{message("Служебная лестница", names[step])});
    }
    for (std::int16_t outside : {-1, 6}) {
        g.state().rank = outside;
        EXPECT_EQ(g.click("cmdobshestvo"), Lines{});
    }
}

// reviewRank keeps the highest step whose property is all owned, and only while the lawyer is
// hired. Selling the palace (index 5) gives 4; selling the villa (index 3) gives 2, because steps
// 3 and 4 need five pieces; selling the car (index 1) gives 0. The break and topReached are left
// as they were.
TEST(Ladder, TheReviewDropsToTheHighestStepWhosePropertyIsOwned) {
    const struct {
        const char* why;
        std::int16_t step;
        bool lawyer;
        std::array<bool, 6> owned;
        std::int16_t after;
    } cases[] = {
        {"all owned", 5, true, {1, 1, 1, 1, 1, 1}, 5},
        {"palace sold", 5, true, {1, 1, 1, 1, 1, 0}, 4},
        {"car sold", 5, true, {1, 0, 1, 1, 1, 1}, 0},
        {"villa sold", 5, true, {1, 1, 1, 0, 1, 1}, 2},
        {"plane sold", 3, true, {1, 1, 1, 1, 0, 0}, 2},
        {"flat sold", 2, true, {1, 1, 0, 1, 1, 1}, 0},
        {"nothing needed past step 2", 2, true, {1, 1, 1, 0, 0, 0}, 2},
        {"lawyer dismissed", 5, false, {1, 1, 1, 1, 1, 1}, 0},
        {"lawyer dismissed at step 0", 0, false, {0, 0, 0, 0, 0, 0}, 0},
        {"step 0 stays", 0, true, {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        GameState s;
        s.rank = c.step;
        s.yearsWaited = 2;
        s.topReached = true;
        s.staff[Lawyer].hired = c.lawyer;
        for (std::size_t i = 0; i < 6; ++i) s.property[i].owned = c.owned[i];
        reviewRank(s);
        EXPECT_EQ(s.rank, c.after) << c.why;
        EXPECT_TRUE(s.topReached) << "the top, once reached, counts for the game";
        EXPECT_EQ(s.yearsWaited, 2);
    }
}

}  // namespace
}  // namespace delovar::testing
