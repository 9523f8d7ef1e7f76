// Workers and staff: the stack of wages, the limits and the staff's buttons.

#include <gtest/gtest.h>

#include "played_game.h"

namespace delovar::testing {
namespace {

// Each hire costs the full price in cash and adds a tenth of it to expenses. The two dismissals
// take off the latest wages, 170 and then 160, leaving 150.
TEST(Workers, DismissalTakesOffTheLatestWageWhenPricesDiffer) {
    PlayedGame g;
    GameState& s = g.state();
    const std::int32_t cash = s.cash;
    for (std::int32_t price : {1500, 1600, 1700}) {
        s.workerPrice = price;
        EXPECT_EQ(g.click("cmdraboci"), Lines{});
    }
    EXPECT_EQ(s.expenses, 150 + 160 + 170);
    EXPECT_EQ(s.cash, cash - 4800);

    g.click("cmdrabocisell");
    g.click("cmdrabocisell");
    EXPECT_EQ(s.expenses, 150);
    EXPECT_EQ(s.workers, 1);
    EXPECT_EQ(s.wageCount, 1);
    EXPECT_EQ(s.cash, cash - 4800) << "a dismissal returns no money";
    EXPECT_EQ(g.control("txtrabocii").text, "1");

    // The next hire takes the place of the second worker.
    s.workerPrice = 1900;
    g.click("cmdraboci");
    // Wages are stored from index 1, so the one remaining worker is at 1 and the new hire goes in
    // at 2, overwriting the old 160.
    EXPECT_EQ(s.workerWages[2], 190);
    EXPECT_EQ(s.workerWages[3], 170) << "an entry past the payroll stays until overwritten";
    EXPECT_EQ(s.expenses, 340);
}

// A price of 1505 gives a wage of 150, because 150.5 goes to the even 150. Expenses become 1 +
// 150.5 = 151.5, which rounds to 152; the dismissal then takes off the stored 150, leaving 2.
TEST(Workers, TheRunningTotalIsRoundedNotTheWage) {
    PlayedGame g;
    GameState& s = g.state();
    s.workerPrice = 1505;
    s.expenses = 1;
    g.click("cmdraboci");
    EXPECT_EQ(s.workerWages[1], 150);
    EXPECT_EQ(s.expenses, 152);
    g.click("cmdrabocisell");
    EXPECT_EQ(s.expenses, 2);
}

// At 50 workers the count refusal comes even with no cash. At 49, the cash refusal comes until the
// cash exactly equals the price, which the hire then spends to 0.
TEST(Workers, FiftyAtMostAndTheCountIsCheckedBeforeTheCash) {
    PlayedGame g;
    GameState& s = g.state();
    s.workers = s.wageCount = 50;
    s.cash = 0;
    EXPECT_TRUE(g.refuses("cmdraboci", "Зачем?", "Зачем вам столько?"));

    s.workers = s.wageCount = 49;
    EXPECT_TRUE(g.refuses("cmdraboci", "Нет денег", "Нет наличных"));
    s.cash = s.workerPrice;
    EXPECT_EQ(g.click("cmdraboci"), Lines{});
    EXPECT_EQ(s.wageCount, 50);
    EXPECT_EQ(s.cash, 0);
}

TEST(Workers, NoneToDismiss) {
    PlayedGame g;
    EXPECT_TRUE(g.refuses("cmdrabocisell", "Нет рботников", "У вас нет рабочих"));
}

// One case per staff member. Its position in kStaffCases is also its index in GameState::staff,
// and `price` points at that member's price field.
struct StaffCase {
    const char* key;
    std::int32_t GameState::*price;
    const char* hiredText;
    const char* cashText;
    std::vector<const char*> buttons;
};

const StaffCase kStaffCases[] = {
    {"vrach",
     &GameState::doctorPrice,
     "Больше одного врача иметь нельзя",
     "У вас денег просто кучами",
     {"cmdzdorovie", "cmdhospital"}},
    {"advokat", &GameState::lawyerPrice, "У вас уже есть адвокат", "Нету бабак", {"cmdup"}},
    {"ohrana", &GameState::guardsPrice, "Вам что одной охраны мало?", "Мало денег", {}},
};

TEST(Staff, HireDismissAndRehireAtTheNewPrice) {
    for (const StaffCase& c : kStaffCases) {
        SCOPED_TRACE(c.key);
        PlayedGame g;
        GameState& s = g.state();
        const std::string hire = std::string("cmd") + c.key, box = std::string("chk") + c.key;
        // The staff index is computed from the case's position in the array, so the order of
        // kStaffCases must match the order of staff.
        const Staff& member = s.staff[static_cast<std::size_t>(&c - kStaffCases)];

        // A price of 20005 gives a wage of 2000, because 2000.5 goes to even. Expenses become 1 +
        // 2000.5 = 2001.5, which rounds to 2002. Cash one short of the price is refused.
        s.*c.price = 20005;
        s.expenses = 1;
        s.cash = 20004;
        EXPECT_TRUE(g.refuses(hire, "Нет денег", c.cashText));
        s.cash = 20005;
        EXPECT_EQ(g.click(hire), Lines{});
        EXPECT_TRUE(member.hired);
        EXPECT_EQ(member.mark, 1);
        EXPECT_EQ(member.wage, 2000);
        EXPECT_EQ(s.expenses, 2002);
        EXPECT_EQ(s.cash, 0);
        EXPECT_EQ(g.control(box).value, 1);
        for (const char* button : c.buttons) EXPECT_TRUE(g.control(button).visible) << button;

        s.cash = 1000000;
        EXPECT_TRUE(g.refuses(hire, "Нельзя", c.hiredText));

        // Unticking the box dismisses the member: the stored 2000 comes off expenses, leaving 2,
        // and the buttons hide.
        EXPECT_EQ(g.click(box), Lines{});
        EXPECT_FALSE(member.hired);
        EXPECT_EQ(member.mark, 0);
        EXPECT_EQ(s.expenses, 2);
        EXPECT_EQ(s.cash, 1000000) << "a dismissal returns no money";
        EXPECT_EQ(g.control(box).value, 0);
        for (const char* button : c.buttons) EXPECT_FALSE(g.control(button).visible) << button;

        // A rehire takes a tenth of the current price: 3000, so expenses become 2 + 3000 = 3002.
        s.*c.price = 30000;
        g.click(hire);
        EXPECT_EQ(member.wage, 3000);
        EXPECT_EQ(s.expenses, 3002);
        for (const char* button : c.buttons) EXPECT_TRUE(g.control(button).visible) << button;
    }
}

// A box clicked with nobody hired changes no value, but the box stays ticked and the buttons stay
// hidden.
TEST(Staff, ABoxClickedWithNobodyHiredStaysAsTheClickLeftIt) {
    for (const StaffCase& c : kStaffCases) {
        SCOPED_TRACE(c.key);
        PlayedGame g;
        const std::string box = std::string("chk") + c.key;
        const GameState before = g.state();
        EXPECT_EQ(g.click(box), Lines{});
        EXPECT_EQ(g.state(), before);
        EXPECT_EQ(g.control(box).value, 1);
        for (const char* button : c.buttons) EXPECT_FALSE(g.control(button).visible) << button;

        // Hiring with the box already ticked leaves it ticked; then it dismisses.
        g.click(std::string("cmd") + c.key);
        EXPECT_EQ(g.control(box).value, 1);
        g.click(box);
        EXPECT_EQ(g.control(box).value, 0);
        EXPECT_EQ(g.state().expenses, 0);
    }
}

}  // namespace
}  // namespace delovar::testing
