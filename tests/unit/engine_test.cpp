// The engine's own mechanics on a small table of made-up windows: waiting
// for modal windows, undoing an action whose numbers do not fit, ending a
// game from deep inside a handler, restarting.

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/numbers.h"
#include "replay/scripted_front_end.h"

namespace delovar {
namespace {

const FormSpec& testForm(std::string_view name) {
    static const FormSpec main("Delovar", "Main", 1000, 1000, FrameStyle::FixedSingle, true,
                               {control("cmdgo", ControlKind::Button, "Go", {0, 0, 100, 100}, {}, "Go hint"),
                                control("chkbox", ControlKind::CheckBox, "", {0, 100, 100, 100}),
                                control("cmdhidden", ControlKind::Button, "", {0, 200, 100, 100}, {}, "", true),
                                control("txthelp", ControlKind::TextBox, "", {0, 900, 1000, 100})});
    static const FormSpec entrance("entrance", "Entrance", 500, 500, FrameStyle::FixedDialog, true,
                                   {control("cmdin", ControlKind::Button, "In", {0, 0, 100, 100}),
                                    control("cmdout", ControlKind::Button, "Out", {0, 100, 100, 100})});
    static const FormSpec inside("inside", "Inside", 500, 500, FrameStyle::FixedDialog, false,
                                 {control("cmdleave", ControlKind::Button, "Leave", {0, 0, 100, 100})});
    static const FormSpec notes("notes", "Notes", 500, 500, FrameStyle::FixedDialog, true,
                                {control("cmdclose", ControlKind::Button, "Close", {0, 0, 100, 100})});
    static const FormSpec over("gameover", "Over", 500, 500, FrameStyle::FixedSingle, false,
                               {control("cmdnew", ControlKind::Button, "New", {0, 0, 100, 100}),
                                control("cmdexit", ControlKind::Button, "Exit", {100, 0, 100, 100})});
    for (const FormSpec* f : {&main, &entrance, &inside, &notes, &over})
        if (f->name() == name) return *f;
    throw std::logic_error("no test form");
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
        : frontEnd_([this](std::string line) { lines.push_back(std::move(line)); }), game(frontEnd_, random_, rules()) {
        game.startProgram();
        lines.clear();
    }

    Rules rules() {
        Rules r;
        r.form = [](std::string_view name) -> const FormSpec* {
            try {
                return &testForm(name);
            } catch (const std::logic_error&) {
                return nullptr;
            }
        };
        r.gameStart = [](Game& g) {
            g.state().cash = 100;
            ++g.state().age;  // counts game starts
        };
        // A visit: the entrance leads inside, and only the end of the whole
        // visit books what happened there.
        r.onClick(kMainWindow, "cmdgo", [this](Game& g) {
            g.state().cash -= 1;
            g.openWindow("entrance", Modality::Modal, [this](Game& g) {
                add32(g.state().deposit, std::int64_t{g.state().cash} + bookExtra, "вклад");
                g.message("visit", "over");
            });
        });
        r.onClick("entrance", "cmdin", [](Game& g) {
            g.closeWindow("entrance");
            g.openWindow("inside", Modality::Modal);
        });
        r.onClick("entrance", "cmdout", [](Game& g) { g.closeWindow("entrance"); });
        r.onClick("inside", "cmdleave", [](Game& g) {
            g.state().cash += 5;
            g.closeWindow("inside");
        });
        r.onClick(kMainWindow, "chkbox", [](Game& g) {
            g.state().cash = 7;
            add32(g.state().cash, INT32_MAX, "наличные");
        });
        r.onClick("notes", "cmdclose", [](Game& g) { g.closeWindow("notes"); });
        r.onClick("gameover", "cmdnew", [](Game& g) { g.restart(); });
        r.onClick("gameover", "cmdexit", [](Game& g) { g.endProgram(); });
        return r;
    }

    std::int64_t bookExtra = 0;
    std::vector<std::string> lines;

private:
    replay::ScriptedFrontEnd frontEnd_;
    replay::ScriptedRandom random_;

public:
    Game game;
};

TEST_F(EngineTest, ContinuationWaitsForTheWindowItsClosingHandlerOpened) {
    game.click(kMainWindow, "cmdgo");
    EXPECT_EQ(game.reach(kMainWindow, "cmdgo"), Reach::NotOnTop);
    game.click("entrance", "cmdin");
    EXPECT_EQ(game.state().deposit, 0) << "the visit is not over while the inside is open";
    game.click("inside", "cmdleave");
    EXPECT_EQ(game.state().deposit, 104);
    EXPECT_EQ(lines, (std::vector<std::string>{"open entrance", "close entrance", "open inside", "close inside",
                                               "message \"visit\" \"over\""}));
    EXPECT_EQ(game.reach(kMainWindow, "cmdgo"), Reach::Taken);
}

TEST_F(EngineTest, ContinuationRunsAtOnceWhenNothingElseOpened) {
    game.click(kMainWindow, "cmdgo");
    game.click("entrance", "cmdout");
    EXPECT_EQ(game.state().deposit, 99);
}

TEST_F(EngineTest, ModelessWindowDoesNotBlockTheMainWindow) {
    game.openWindow("notes", Modality::Modeless);
    EXPECT_EQ(game.reach(kMainWindow, "cmdgo"), Reach::Taken);
    game.click(kMainWindow, "cmdgo");
    EXPECT_EQ(game.reach("notes", "cmdclose"), Reach::NotOnTop) << "a modal window opened after it";
    EXPECT_EQ(game.reach("nowhere", "cmdclose"), Reach::UnknownWindow);
    EXPECT_EQ(game.reach("inside", "cmdleave"), Reach::WindowNotOpen);
    EXPECT_EQ(game.reach("entrance", "cmdnothing"), Reach::UnknownControl);
    EXPECT_EQ(game.reach(kMainWindow, "cmdhidden"), Reach::NotOnTop);
}

TEST_F(EngineTest, AnActionThatDoesNotFitIsUndoneWhole) {
    const WindowModel before = game.main();
    game.click(kMainWindow, "chkbox");
    EXPECT_EQ(game.state().cash, 100);
    EXPECT_EQ(game.main()["chkbox"].value, 0) << "even the box's flip is undone";
    EXPECT_EQ(game.main().controls(), before.controls());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("message \"Слишком много\"", 0), 0u);
    EXPECT_NE(lines[0].find("наличные"), std::string::npos);
}

TEST_F(EngineTest, AnOverflowAfterAWaitUndoesTheWholeVisit) {
    bookExtra = INT64_C(1) << 40;  // the booking at the end of the visit cannot be stored
    game.click(kMainWindow, "cmdgo");
    game.click("entrance", "cmdin");
    game.click("inside", "cmdleave");
    EXPECT_EQ(game.state().cash, 100) << "back to before the visit began";
    EXPECT_EQ(game.state().deposit, 0);
    EXPECT_TRUE(game.openWindows().empty());
    EXPECT_EQ(lines.back().rfind("message \"Слишком много\"", 0), 0u);
    EXPECT_EQ(game.reach(kMainWindow, "cmdgo"), Reach::Taken);
}

TEST_F(EngineTest, AnUndoneActionRestoresEveryOpenWindow) {
    WindowModel& notes = game.openWindow("notes", Modality::Modeless);
    notes.locals = 5;
    game.act([](Game& g) {
        WindowModel& w = g.window("notes");
        w.locals = 6;
        w["cmdclose"].visible = false;
        add32(g.state().cash, INT64_C(1) << 40, "наличные");
    });
    EXPECT_EQ(std::any_cast<int>(notes.locals), 5);
    EXPECT_TRUE(notes["cmdclose"].visible);
}

TEST_F(EngineTest, GameOverLeavesTheHandlerAndForgetsTheMainWindow) {
    Rules r = rules();
    bool after = false;
    r.onClick(kMainWindow, "cmdgo", [&after](Game& g) {
        g.message("Смерть", "bye");
        g.gameOver();
        after = true;
    });
    replay::ScriptedFrontEnd fe([this](std::string line) { lines.push_back(std::move(line)); });
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    g.startProgram();
    g.state().name = "Иван";
    g.state().firstAge = 40;
    g.state().deposit = 5;
    lines.clear();
    g.click(kMainWindow, "cmdgo");
    EXPECT_FALSE(after);
    EXPECT_FALSE(g.mainOpen());
    EXPECT_EQ(g.reach(kMainWindow, "cmdgo"), Reach::WindowNotOpen);
    EXPECT_EQ(g.state().deposit, 5) << "the ended game stays readable";
    EXPECT_EQ(lines, (std::vector<std::string>{"message \"Смерть\" \"bye\"", "open gameover"}));

    g.click("gameover", "cmdnew");
    EXPECT_TRUE(g.mainOpen());
    EXPECT_EQ(g.state().name, "Иван");
    EXPECT_EQ(g.state().firstAge, 40);
    EXPECT_TRUE(g.state().restarted);
    EXPECT_EQ(g.state().deposit, 0);
    EXPECT_EQ(g.state().age, 1) << "a fresh state, started once";
    EXPECT_EQ(lines.back(), "open Delovar");

    g.click(kMainWindow, "cmdgo");
    g.click("gameover", "cmdexit");
    EXPECT_TRUE(g.ended());
    EXPECT_EQ(lines.back(), "exit");
    EXPECT_EQ(g.reach("gameover", "cmdexit"), Reach::ProgramEnded);
}

TEST_F(EngineTest, HintsGoToTheHintLine) {
    game.hover(kMainWindow, "cmdgo");
    EXPECT_EQ(game.main()["txthelp"].text, "Go hint");
    game.hover(kMainWindow, "chkbox");  // no hint: the line keeps the last one
    EXPECT_EQ(game.main()["txthelp"].text, "Go hint");
}

}  // namespace
}  // namespace delovar
