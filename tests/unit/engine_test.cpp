// The engine's own mechanics on a small table of made-up windows: waiting
// for modal windows, undoing an action whose numbers do not fit, ending a
// game from deep inside a handler, restarting.

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/numbers.h"
#include "replay/scripted_front_end.h"

namespace delovar {
namespace {

// The engine knows these windows only through the rules table below.
constexpr std::string_view kMainWindow = "main";

// Builds the five forms once, on the first call, and returns the one with the given name; an
// unknown name throws std::logic_error, which the rules' form lookup turns into a null pointer.
const Form& testForm(std::string_view name) {
    static const Form main("main", "Main", 1000, 1000, FrameStyle::FixedSingle, true,
                           {control("cmdgo", ControlKind::Button, "Go", {0, 0, 100, 100}, {}, "Go hint"),
                            control("chkbox", ControlKind::CheckBox, "", {0, 100, 100, 100}),
                            control("cmdhidden", ControlKind::Button, "", {0, 200, 100, 100}, {}, "", true),
                            control("hints", ControlKind::TextBox, "", {0, 900, 1000, 100})});
    static const Form entrance("entrance", "Entrance", 500, 500, FrameStyle::FixedDialog, true,
                               {control("cmdin", ControlKind::Button, "In", {0, 0, 100, 100}),
                                control("cmdout", ControlKind::Button, "Out", {0, 100, 100, 100})});
    // inside, like over, is built with false after its frame style, and inside is the window
    // closeByPlayer reports as having no close box.
    static const Form inside("inside", "Inside", 500, 500, FrameStyle::FixedDialog, false,
                             {control("cmdleave", ControlKind::Button, "Leave", {0, 0, 100, 100})});
    static const Form notes("notes", "Notes", 500, 500, FrameStyle::FixedDialog, true,
                            {control("cmdclose", ControlKind::Button, "Close", {0, 0, 100, 100})});
    static const Form over("over", "Over", 500, 500, FrameStyle::FixedSingle, false,
                           {control("cmdnew", ControlKind::Button, "New", {0, 0, 100, 100}),
                            control("cmdexit", ControlKind::Button, "Exit", {100, 0, 100, 100})});
    for (const Form* f : {&main, &entrance, &inside, &notes, &over})
        if (f->name() == name) return *f;
    throw std::logic_error("no test form");
}

class EngineTest : public ::testing::Test {
protected:
    // frontEnd_ and random_ are declared before game, so they are built before game takes them;
    // lines comes earlier still, so the front end's callback has somewhere to write. The start's
    // own output is cleared so each test sees only its own lines.
    EngineTest()
        : frontEnd_([this](std::string line) { lines.push_back(std::move(line)); }), game(frontEnd_, random_, rules()) {
        game.startProgram();
        lines.clear();
    }

    Rules rules() {
        Rules r;
        r.form = [](std::string_view name) -> const Form* {
            try {
                return &testForm(name);
            } catch (const std::logic_error&) {
                return nullptr;
            }
        };
        r.mainWindow = kMainWindow;
        r.hintLine = "hints";
        r.gameOverWindow = "over";
        // A restart keeps only the name and marks the state restarted; everything else, firstAge
        // and deposit included, returns to its default.
        r.nextGame = [](const GameState& ended) {
            GameState next;
            next.name = ended.name;
            next.restarted = true;
            return next;
        };
        r.refused = [](Game& g, const std::string& what) { g.message("refused", what); };
        r.gameStart = [](Game& g) {
            g.state().cash = 100;
            // Counting starts lets tests tell a fresh start from a resumed game: after one start
            // age is 1.
            ++g.state().age;  // counts game starts
        };
        // A visit: the entrance leads inside, and only the end of the whole
        // visit books what happened there.
        r.onClick(kMainWindow, "cmdgo", [this](Game& g) {
            g.state().cash -= 1;
            g.openWindow("entrance", Modality::Modal, [this](Game& g) {
                // add32 takes a 64-bit sum and refuses it, undoing the action, when it does not
                // fit the 32-bit field; bookExtra lets a test push the sum past that.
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
            // 7 plus INT32_MAX cannot fit, so every click on the box is refused and undone.
            add32(g.state().cash, INT32_MAX, "наличные");
        });
        r.onClick("notes", "cmdclose", [](Game& g) { g.closeWindow("notes"); });
        r.onClick("over", "cmdnew", [](Game& g) { g.restart(); });
        r.onClick("over", "cmdexit", [](Game& g) { g.endProgram(); });
        return r;
    }

    // Added to the deposit at the end of a visit; 0 unless a test sets it.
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
    // The continuation waits for the inside window that the entrance's handler opened, not only
    // for the entrance itself.
    EXPECT_EQ(game.state().deposit, 0) << "the visit is not over while the inside is open";
    game.click("inside", "cmdleave");
    EXPECT_EQ(game.state().deposit, 104);
    EXPECT_EQ(lines, (std::vector<std::string>{"open entrance", "close entrance", "open inside", "close inside",
                                               "message \"visit\" \"over\""}));
    // Once the visit's continuation has run, the main window is on top again.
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
    // The entrance is modal and above notes, so notes cannot be reached until it closes.
    EXPECT_EQ(game.reach("notes", "cmdclose"), Reach::NotOnTop) << "a modal window opened after it";
    EXPECT_EQ(game.reach("nowhere", "cmdclose"), Reach::UnknownWindow);
    EXPECT_EQ(game.reach("inside", "cmdleave"), Reach::WindowNotOpen);
    EXPECT_EQ(game.reach("entrance", "cmdnothing"), Reach::UnknownControl);
    // A control that is not visible is reported as not on top.
    EXPECT_EQ(game.reach(kMainWindow, "cmdhidden"), Reach::NotOnTop);
}

TEST_F(EngineTest, AnActionThatDoesNotFitIsUndoneWhole) {
    const WindowModel before = game.main();
    game.click(kMainWindow, "chkbox");
    EXPECT_EQ(game.state().cash, 100);
    // The click's own flip of the checkbox belongs to the action and is undone with the handler's
    // changes.
    EXPECT_EQ(game.main()["chkbox"].value, 0) << "even the box's flip is undone";
    EXPECT_EQ(game.main().controls(), before.controls());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("message \"refused\"", 0), 0u);
    EXPECT_NE(lines[0].find("наличные"), std::string::npos);
}

TEST_F(EngineTest, AnOverflowAfterAWaitUndoesTheWholeVisit) {
    // 2^40 far exceeds a 32-bit deposit, and the booking happens only after three clicks and two
    // windows.
    bookExtra = INT64_C(1) << 40;  // the booking at the end of the visit cannot be stored
    game.click(kMainWindow, "cmdgo");
    game.click("entrance", "cmdin");
    game.click("inside", "cmdleave");
    EXPECT_EQ(game.state().cash, 100) << "back to before the visit began";
    EXPECT_EQ(game.state().deposit, 0);
    // Undoing after a wait restores the state from before the first click, so the visit's windows
    // are gone too.
    EXPECT_TRUE(game.openWindows().empty());
    EXPECT_EQ(lines.back().rfind("message \"refused\"", 0), 0u);
    EXPECT_EQ(game.reach(kMainWindow, "cmdgo"), Reach::Taken);
}

TEST_F(EngineTest, AnUndoneActionRestoresEveryOpenWindow) {
    WindowModel& notes = game.openWindow("notes", Modality::Modeless);
    notes.locals = 5;
    // act runs the function as one action; the overflow at its end takes back the window's locals
    // and the control's visibility along with the cash.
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
        // gameOver does not return to the handler: the line after it never runs.
        g.gameOver("test");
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
    // The scripted front end keeps quiet only about the game's own main window.
    EXPECT_EQ(lines, (std::vector<std::string>{"message \"Смерть\" \"bye\"", "close main", "open over"}));

    g.click("over", "cmdnew");
    EXPECT_TRUE(g.mainOpen());
    EXPECT_EQ(g.state().name, "Иван");
    // firstAge is 0 because nextGame copies only the name.
    EXPECT_EQ(g.state().firstAge, 0) << "what a restart keeps is the rules' choice";
    EXPECT_TRUE(g.state().restarted);
    EXPECT_EQ(g.state().deposit, 0);
    // The fresh state starts age at its default and gameStart raises it once, to 1.
    EXPECT_EQ(g.state().age, 1) << "a fresh state, started once";
    EXPECT_EQ(lines.back(), "open main");

    // A second game over reaches the over window again, and cmdexit ends the program for good.
    g.click(kMainWindow, "cmdgo");
    g.click("over", "cmdexit");
    EXPECT_TRUE(g.ended());
    EXPECT_EQ(lines.back(), "exit");
    EXPECT_EQ(g.reach("over", "cmdexit"), Reach::ProgramEnded);
}

// The moments the kept game is written: after an action, once no modal
// window is open and no rule waits; never while a box waits for the player.
TEST_F(EngineTest, RestsComeWhenNoModalWindowIsOpenAndNoRuleWaits) {
    Rules r = rules();
    std::vector<std::int32_t> rests;  // the cash at each rest
    bool restDuringABox = false;
    // Records the cash at each rest, so the list shows both when rests came and what state they
    // saw.
    r.atRest = [&rests](Game& g) { rests.push_back(g.state().cash); };
    Game* running = nullptr;
    replay::ScriptedFrontEnd fe([&](std::string line) {
        // Each message box asks whether the game is at rest at that moment; any yes would mean a
        // rest while a box waits.
        if (line.starts_with("message")) restDuringABox = restDuringABox || running->atRest();
    });
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    running = &g;
    g.startProgram();
    EXPECT_EQ(rests, std::vector<std::int32_t>{100}) << "the start ends at a rest";

    g.click(kMainWindow, "cmdgo");
    g.click("entrance", "cmdin");
    // The visit's modal windows keep the game from resting between its clicks.
    EXPECT_EQ(rests.size(), 1u) << "the visit's windows are open";
    g.click("inside", "cmdleave");
    EXPECT_EQ(rests, (std::vector<std::int32_t>{100, 104}));
    EXPECT_FALSE(restDuringABox) << "the visit's closing message came before the rest";

    g.openWindow("notes", Modality::Modeless);
    g.click(kMainWindow, "chkbox");  // undone as too large, still an action
    // Undone as an overflow, the checkbox click still counts as an action, and the open modeless
    // notes do not prevent a rest.
    EXPECT_EQ(rests, (std::vector<std::int32_t>{100, 104, 104})) << "a modeless window leaves the game at a rest";
    g.hover(kMainWindow, "cmdgo");
    EXPECT_EQ(rests.size(), 3u) << "a mouse move is no action";
}

TEST_F(EngineTest, CloseBoxesRunTheRulesHandlerOrUnloadTheWindow) {
    Rules r = rules();
    int mainClosed = 0;
    r.onCloseBox(kMainWindow, [&mainClosed](Game&) { ++mainClosed; });
    replay::ScriptedFrontEnd fe([this](std::string line) { lines.push_back(std::move(line)); });
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    g.startProgram();
    lines.clear();

    g.openWindow("notes", Modality::Modeless);
    EXPECT_EQ(g.closeByPlayer("notes"), Reach::Taken);
    EXPECT_EQ(lines.back(), "close notes");
    EXPECT_EQ(g.closeByPlayer("notes"), Reach::WindowNotOpen);
    EXPECT_EQ(g.closeByPlayer("nowhere"), Reach::UnknownWindow);

    g.click(kMainWindow, "cmdgo");
    // The modal entrance is on top, so main's close box cannot be reached.
    EXPECT_EQ(g.closeByPlayer(kMainWindow), Reach::NotOnTop);
    g.click("entrance", "cmdin");
    // inside was built without a close box, so the player cannot close it.
    EXPECT_EQ(g.closeByPlayer("inside"), Reach::NoCloseBox);
    g.click("inside", "cmdleave");
    EXPECT_EQ(mainClosed, 0);
    EXPECT_EQ(g.closeByPlayer(kMainWindow), Reach::Taken);
    EXPECT_EQ(mainClosed, 1);
    EXPECT_TRUE(g.mainOpen()) << "the handler decides what closing the main window does";

    // Without a handler the main window's close box does nothing.
    EXPECT_EQ(game.closeByPlayer(kMainWindow), Reach::Taken);
    EXPECT_TRUE(game.mainOpen());
}

// A front end whose player logs out while the input box is open.
class LogoutInTheBox : public FrontEnd {
public:
    Game* game = nullptr;
    int boxes = 0;
    void message(std::string_view, std::string_view) override { ++boxes; }
    // The player logs out while the box is open; the game ends inside this call and the answer
    // returned is never used.
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
        ++boxes;
        game->endSession();
        return "answer";
    }
    bool question(std::string_view, std::string_view) override { return true; }
    void windowOpened(const WindowModel&) override {}
    void windowClosed(const WindowModel&) override {}
    void programEnded() override {}
};

TEST_F(EngineTest, TheSessionEndsAtOnceAndAHandlerWaitingForABoxGoesNoFurther) {
    Rules r = rules();
    std::vector<std::int32_t> rests;
    r.atRest = [&rests](Game& g) { rests.push_back(g.state().cash); };
    r.onClick(kMainWindow, "cmdgo", [](Game& g) {
        g.state().cash = 1;
        g.ask("Куда?", "", "");
        g.state().cash = 2;
        g.message("after", "the box");
    });
    LogoutInTheBox fe;
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    fe.game = &g;
    g.startProgram();
    g.click(kMainWindow, "cmdgo");
    EXPECT_TRUE(g.ended());
    // The handler stopped at the box: cash stays 1 and the second message was never shown, so
    // boxes is 1.
    EXPECT_EQ(g.state().cash, 1);
    EXPECT_EQ(fe.boxes, 1);
    // No rest was taken after the handler began, so the kept game is the one from the start, with
    // cash 100.
    EXPECT_EQ(rests, std::vector<std::int32_t>{100}) << "the last rest is the one kept";

    // At a rest the game is kept once more as it stands.
    Rules resting = rules();
    int restsThen = 0;
    resting.atRest = [&restsThen](Game&) { ++restsThen; };
    Game h(fe, random, std::move(resting));
    h.startProgram();
    h.endSession();
    // One rest at the start and one more when the session ends at a rest.
    EXPECT_EQ(restsThen, 2);
    EXPECT_TRUE(h.ended());
}

TEST_F(EngineTest, AResumedGameIsTheKeptOneWithItsWindowsAndNoGameStart) {
    game.click(kMainWindow, "cmdgo");
    game.click("entrance", "cmdout");
    game.openWindow("notes", Modality::Modeless);
    // Changes to the main window's controls, and the open notes, are part of what inProgress
    // records.
    game.main()["chkbox"].value = 1;
    game.main()["cmdhidden"].visible = true;
    const GameInProgress kept = game.inProgress();
    EXPECT_EQ(kept.modelessWindows, std::vector<std::string>{"notes"});

    Rules r = rules();
    // Starting resumes instead of starting a game, so gameStart does not run and age stays at the
    // kept 1.
    r.programStart = [&kept](Game& g) { g.resumeGame(kept); };
    // The rules change the resumed state before any window shows it.
    std::vector<std::string> shownBeforeResumed{"nothing yet"};
    r.gameResumed = [this, &shownBeforeResumed](Game& g) {
        // lines is captured here to show that no window had been opened yet when gameResumed ran.
        shownBeforeResumed = lines;
        g.state().restarted = true;
    };
    replay::ScriptedFrontEnd fe([this](std::string line) { lines.push_back(std::move(line)); });
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    lines.clear();
    g.startProgram();
    EXPECT_EQ(shownBeforeResumed, std::vector<std::string>{});
    EXPECT_EQ(lines, (std::vector<std::string>{"open main", "open notes"}));
    GameState expected = kept.state;
    expected.restarted = true;
    EXPECT_EQ(g.state(), expected);
    EXPECT_EQ(g.state().age, 1) << "no second game start";
    EXPECT_EQ(g.main().controls(), kept.mainControls);
    // cmdhidden was made visible before keeping, so the resumed window lets it be reached.
    EXPECT_EQ(g.reach(kMainWindow, "cmdhidden"), Reach::Taken);
}

// A fault of the game's own code inside a handler never ends the program:
// the action is undone as an overflow is, windows and all, and told.
TEST_F(EngineTest, AnExceptionInAHandlerIsUndoneAndTold) {
    Rules r = rules();
    r.failed = [](Game& g) { g.message("failed", "undone"); };
    r.onClick(kMainWindow, "cmdgo", [](Game& g) {
        g.state().cash = 5;
        g.main()["hints"].text = "written";
        g.openWindow("notes", Modality::Modeless);
        std::vector<int> none;
        // Every change before the throw, the cash, the hint text and the notes window, must be
        // undone.
        g.state().loan = none.at(3);  // throws std::out_of_range
    });
    replay::ScriptedFrontEnd fe([this](std::string line) { lines.push_back(std::move(line)); });
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    g.startProgram();
    const GameState before = g.state();
    const std::vector<ControlState> controls = g.main().controls();
    lines.clear();

    EXPECT_EQ(g.click(kMainWindow, "cmdgo"), Reach::Taken);
    EXPECT_EQ(g.state(), before);
    EXPECT_EQ(g.main().controls(), controls);
    EXPECT_TRUE(g.openWindows().empty());
    // The notes window opened by the handler is closed as part of the undo, before the rules'
    // failed handler reports it.
    EXPECT_EQ(lines, (std::vector<std::string>{"open notes", "close notes", "message \"failed\" \"undone\""}));
    EXPECT_FALSE(g.ended());
    // After the undone action the game is at rest and still running.
    EXPECT_TRUE(g.atRest());
}

// The front end's own stop (a script with no answer queued) is no fault of
// the rules: it goes through to the front end.
TEST_F(EngineTest, AFrontEndsStopGoesThroughTheHandler) {
    Rules r = rules();
    r.onClick(kMainWindow, "cmdgo", [](Game& g) { g.ask("Куда?", "", ""); });
    replay::ScriptedFrontEnd fe([](std::string) {});
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    g.startProgram();
    // With no answer queued the scripted front end throws FrontEndStopped, and the game lets it
    // out of click instead of undoing the action.
    EXPECT_THROW(g.click(kMainWindow, "cmdgo"), FrontEndStopped);
}

// Steps to undo: a click that changed the game or the main window's boxes
// and drew nothing. A click that draws forgets them all.
TEST_F(EngineTest, UndoStepsBackOverClicksThatDrewNothing) {
    Rules r = rules();
    // cmdhidden serves as the undo button, enabled only while there is a step to undo.
    r.undoItem = "cmdhidden";
    r.onClick(kMainWindow, "chkbox", [](Game& g) { ++g.state().workers; });
    r.onClick(kMainWindow, "cmdgo", [](Game& g) { g.state().cash += drawScaled(g.random(), 10); });
    replay::ScriptedFrontEnd fe([](std::string) {});
    replay::ScriptedRandom random;
    Game g(fe, random, std::move(r));
    g.startProgram();
    g.main()["cmdhidden"].visible = true;
    EXPECT_FALSE(g.main().enabled("cmdhidden"));

    g.click(kMainWindow, "chkbox");
    g.click(kMainWindow, "chkbox");
    // Two clicks leave workers at 2 and the box flipped to 1 and back to 0; one undo returns to
    // workers 1 with the box at 1.
    EXPECT_TRUE(g.main().enabled("cmdhidden"));
    EXPECT_EQ(g.state().workers, 2);
    g.click(kMainWindow, "cmdhidden");
    EXPECT_EQ(g.state().workers, 1);
    EXPECT_EQ(g.main()["chkbox"].value, 1);
    EXPECT_TRUE(g.canUndo());

    random.queue(0.5);
    // 0.5 drawn on a scale of 10 adds 5, giving 105; because this click drew a number, the undo
    // steps are dropped.
    g.click(kMainWindow, "cmdgo");
    EXPECT_EQ(g.state().cash, 105);
    EXPECT_FALSE(g.canUndo()) << "a click that drew forgets every step";
    EXPECT_FALSE(g.main().enabled("cmdhidden"));
    // The undo button is disabled, so clicking it changes nothing.
    g.click(kMainWindow, "cmdhidden");
    EXPECT_EQ(g.state().workers, 1);
    EXPECT_TRUE(g.played());
}

TEST_F(EngineTest, HintsGoToTheHintLine) {
    game.hover(kMainWindow, "cmdgo");
    EXPECT_EQ(game.main()["hints"].text, "Go hint");
    // chkbox has no hint, so hovering over it leaves the last hint in place.
    game.hover(kMainWindow, "chkbox");  // no hint: the line keeps the last one
    EXPECT_EQ(game.main()["hints"].text, "Go hint");
}

}  // namespace
}  // namespace delovar
