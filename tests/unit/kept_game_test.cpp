// The kept game's text: a game in progress comes back exactly, and a file
// that is damaged in any way gives a fault, never a half-read game.

#include <gtest/gtest.h>

#include <cstdio>

#include "forms/forms.h"
#include "forms/names.h"
#include "persist/kept_game.h"
#include "tests/unit/game_fixture.h"

namespace delovar {
namespace {

// Every write and read in these tests gets this one lookup of forms by name, so each window and
// control the text names is resolved against the same forms the game uses.
const FormLookup kForms = forms::byName;

// Builds a game through the real fixture, with hired workers, a business, a car, the doctor and
// the help2 window open, then loads it with texts and numbers that are hard to write and read
// back.
GameInProgress playedGame() {
    testing::GameFixture play;
    play.start();
    for (const char* control : {"cmdraboci", "cmdbar", "chkcar", "cmdvrach", "vmdhelp2"}) play.click(control);
    play.game.hover(kMainWindow, "cmdkazino");
    GameInProgress game = play.game.inProgress();
    // A quote, a backslash, a carriage return with a line feed, and a trailing space: each must
    // survive the text's quoting, and the space would be lost if lines were trimmed.
    game.state.name = "Иван \"Кошелёк\" \\ Петров\r\nвторая строка ";
    // The lowest 32-bit value, which has no positive counterpart of the same width.
    game.state.loan = INT32_MIN;
    // A text that is only a quote, so that the quoting of a control's text is tested as well as
    // that of the name.
    game.mainControls[0].text = "\"";
    return game;
}

// The text with its last line, the check, made anew for what stands above it.
std::string sealed(std::string text) {
    // Drops everything from the last check line onward, so the text must already hold "check ";
    // without it, rfind gives npos and erase throws. This is why the version-3 file below is built
    // with "check \n" at its end.
    text.erase(text.rfind("check "));
    // 64-bit FNV-1a over every byte above the check line: start from the offset basis, then xor
    // each byte and multiply by the prime.
    std::uint64_t hash = 14695981039346656037ull;
    // Bytes are taken as unsigned char so that the UTF-8 bytes of Cyrillic text, which are above
    // 127, are hashed as they stand and not sign-extended.
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminating zero; %016llx pads with leading zeros, so the check
    // is always sixteen characters long.
    char check[17];
    std::snprintf(check, sizeof check, "%016llx", static_cast<unsigned long long>(hash));
    return text + "check " + check + "\n";
}

// Only the first occurrence is replaced. A missing text records a failure and leaves the text
// unchanged, so a case whose text no longer matches the kept game is reported rather than quietly
// testing the good file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(KeptGame, AGameComesBackAsItWasKept) {
    const GameInProgress game = playedGame();
    ASSERT_EQ(game.modelessWindows, std::vector<std::string>{"help2"});
    const std::string text = keptGameText(game, kForms);
    EXPECT_TRUE(text.starts_with("delovar kept game 4\n"));
    const auto read = readKeptGame(text, kForms);
    // The ASSERT stops the test before std::get reads the wrong alternative, and describe tells
    // what the reader objected to.
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(read)) << describe(std::get<FileFault>(read));
    EXPECT_EQ(std::get<GameInProgress>(read), game);
}

// The history comes back with its events; a file of the first version,
// which had none, still resumes, with no history.
TEST(KeptGame, TheHistoryComesBackAndAnOlderFileResumesWithout) {
    const GameInProgress game = playedGame();
    GameState later = game.state;
    later.seasonNumber = 2;
    later.seasonName = "Лето";
    // INT32_MIN, spelled as -2147483647 - 1.
    later.cash = -2147483647 - 1;
    std::vector<HistoryEntry> history = {historyEntry(game.state), historyEntry(later)};
    // Events hold a quote and a line break, which must come back inside one event.
    history[0].events = {"Банк: Время отдовать кредит", "Итоги сезона: \"Kodak\" - Акции\nдешевеют"};
    const std::string text = keptGameText(game, kForms, history);
    std::vector<HistoryEntry> read;
    const auto kept = readKeptGame(text, kForms, &read);
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(kept)) << describe(std::get<FileFault>(kept));
    EXPECT_EQ(read, history);

    // The version line is covered by the check, so the file is sealed again after the line is
    // changed.
    const std::string older =
        sealed(replaced(keptGameText(game, kForms), "delovar kept game 4\n", "delovar kept game 1\n"));
    // Filled in advance, so that the empty result below shows the reader clears the history rather
    // than leaving it as it was.
    read = history;
    const auto resumed = readKeptGame(older, kForms, &read);
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(resumed)) << describe(std::get<FileFault>(resumed));
    EXPECT_EQ(std::get<GameInProgress>(resumed), game);
    EXPECT_TRUE(read.empty());
}

// A file of the third version, with the history after the other lines,
// resumes as the same game with the same history.
TEST(KeptGame, AFileWithTheHistoryLastResumesTheSame) {
    const GameInProgress game = playedGame();
    std::vector<HistoryEntry> history = {historyEntry(game.state), historyEntry(game.state)};
    history[0].events = {"Банк: Время отдовать кредит"};
    history[1].events = {"Итоги сезона: Акции дешевеют", "Наличные: 1 → 2"};
    const std::string text = keptGameText(game, kForms, history);

    std::string historyLines, otherLines;
    std::string_view rest(text);
    // Skips the version line. Each step below moves past one line, so every line must end with a
    // line break.
    rest.remove_prefix(rest.find('\n') + 1);
    for (; !rest.starts_with("check "); rest.remove_prefix(rest.find('\n') + 1)) {
        // The line is taken with its line break, so that the collected lines can be joined as they
        // are.
        const std::string_view line = rest.substr(0, rest.find('\n') + 1);
        (line.starts_with("history ") || line.starts_with("event ") ? historyLines : otherLines) += line;
    }
    ASSERT_FALSE(historyLines.empty());
    // The history lines are found only if they stand together as one block, and that block must
    // come before the rest.
    ASSERT_TRUE(text.find(historyLines) < text.find(otherLines)) << "the history comes first";
    // A version-3 file made from the same lines, with the history moved after everything else.
    const std::string older = sealed("delovar kept game 3\n" + otherLines + historyLines + "check \n");

    std::vector<HistoryEntry> read;
    const auto resumed = readKeptGame(older, kForms, &read);
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(resumed)) << describe(std::get<FileFault>(resumed));
    EXPECT_EQ(std::get<GameInProgress>(resumed), game);
    EXPECT_EQ(read, history);
}

// Made in parts, the closed seasons' part made once and shared from rest
// to rest, the kept game is at every rest the text made whole: through
// seasons with their messages, and a new game whose history begins anew.
TEST(KeptGame, MadeInPartsItIsAtEveryRestTheWholeText) {
    testing::GameFixture play;
    play.start();
    // A fixed seed, so the seasons draw the same values on every run.
    play.random.seed(7);
    KeptGameMaker maker;
    const auto kept = [&](const std::string& when) {
        // The parts joined must equal the text keptGameText makes whole; the closed-seasons part
        // is shared and is only read through a pointer.
        const KeptGameText parts =
            maker.text(play.game.inProgress(), kForms, play.journal->history(), play.journal->historyBegun());
        EXPECT_EQ(parts.joined(), keptGameText(play.game.inProgress(), kForms, play.journal->history())) << when;
        return parts;
    };
    KeptGameText last = kept("at the start");
    for (int round = 0; round < 2; ++round) {
        for (int season = 0; season < 5; ++season) {
            const std::string when = "round " + std::to_string(round) + ", season " + std::to_string(season);
            play.click("cmdraboci");
            const KeptGameText hired = kept(when + ": hired");
            play.click("cmdbar");
            const KeptGameText bought = kept(when + ": bought");
            // The pointers are compared, so equality means the same closed-seasons text was reused
            // within a season rather than made anew.
            EXPECT_EQ(hired.closedSeasons, bought.closedSeasons) << when << ": made once a season";
            play.click("cmdendturn");
            play.click(kResultsWindow, "cmdok");
            ASSERT_TRUE(play.game.mainOpen()) << when;
            const KeptGameText next = kept(when + ": the season's end");
            // Closing a season makes the closed part longer, and its old text stays as the new
            // one's beginning.
            EXPECT_GT(next.closedSeasons->size(), bought.closedSeasons->size()) << when;
            EXPECT_TRUE(next.closedSeasons->starts_with(*bought.closedSeasons)) << when;
            last = next;
        }
        play.click("cmdnew");
        ASSERT_EQ(play.journal->history().size(), 1u);
        // After a new game the journal holds one entry, and the closed part shrinks because the
        // history begins anew.
        EXPECT_LT(kept("a new game").closedSeasons->size(), last.closedSeasons->size());
    }
}

// Whether the game is in progress comes back as it was; a file of a version
// that did not say is taken to be in progress, so that the player is rather
// asked once too often before it ends.
TEST(KeptGame, AGameInProgressComesBackSoAndOlderFilesAreTakenToBe) {
    GameInProgress game = playedGame();
    for (const bool played : {false, true}) {
        game.played = played;
        const auto read = readKeptGame(keptGameText(game, kForms), kForms);
        ASSERT_TRUE(std::holds_alternative<GameInProgress>(read)) << describe(std::get<FileFault>(read));
        EXPECT_EQ(std::get<GameInProgress>(read).played, played);
    }
    game.played = false;
    // Removes the played line. The files below are relabelled as versions 2 and 1 and sealed
    // again, as files of those versions would be.
    const std::string withoutPlayed = replaced(keptGameText(game, kForms), "played False\n", "");
    for (const char* version : {"2", "1"}) {
        const auto read = readKeptGame(sealed(replaced(withoutPlayed, "delovar kept game 4\n",
                                                       std::string("delovar kept game ") + version + "\n")),
                                       kForms);
        ASSERT_TRUE(std::holds_alternative<GameInProgress>(read)) << describe(std::get<FileFault>(read));
        EXPECT_TRUE(std::get<GameInProgress>(read).played) << "version " << version;
    }
    const auto unreadable =
        readKeptGame(sealed(replaced(keptGameText(game, kForms), "played False", "played 0")), kForms);
    EXPECT_TRUE(std::holds_alternative<FileFault>(unreadable));
}

// The largest game the game itself can keep is read back: a saved game's
// longest name, and a history of every season from 14 to 121 each with as
// many events as are kept, of the longest kept, every byte quoted twice.
TEST(KeptGame, TheLargestTheGameKeepsIsReadBack) {
    GameInProgress game = playedGame();
    // 1 << 20 is 1,048,576 quote characters.
    game.state.name = std::string(1 << 20, '"');  // a saved game's megabyte of quotes
    // (121 - 14 + 1) * 4 + 1 gives 108 * 4 + 1 = 433 entries.
    std::vector<HistoryEntry> history((121 - 14 + 1) * 4 + 1, historyEntry(game.state));
    // Each event is the longest kept, made only of line breaks, so that every byte has to be
    // quoted.
    for (HistoryEntry& entry : history) entry.events.assign(kEventsKept, std::string(kLongestEvent, '\n'));
    const std::string text = keptGameText(game, kForms, history);
    EXPECT_LT(text.size(), kLargestKeptGame);
    std::vector<HistoryEntry> read;
    const auto kept = readKeptGame(text, kForms, &read);
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(kept)) << describe(std::get<FileFault>(kept));
    EXPECT_EQ(read.size(), history.size());
}

TEST(KeptGame, AControlTheFileDoesNotNameKeepsItsFirstLook) {
    const GameInProgress game = playedGame();
    // The doctor's control line is removed and the text sealed again, so the reader meets a file
    // that simply does not name it.
    const std::string text =
        sealed(replaced(keptGameText(game, kForms), "control cmdzdorovie 0 True \"Консультация у врача\"\n", ""));
    const auto read = readKeptGame(text, kForms);
    ASSERT_TRUE(std::holds_alternative<GameInProgress>(read)) << describe(std::get<FileFault>(read));
    const int index = forms::byName(kMainWindow)->indexOf("cmdzdorovie");
    // The control takes the form's own look, hidden here, although the game that was kept had it
    // visible.
    EXPECT_FALSE(std::get<GameInProgress>(read).mainControls[static_cast<std::size_t>(index)].visible);
    EXPECT_TRUE(game.mainControls[static_cast<std::size_t>(index)].visible);
}

TEST(KeptGame, ADamagedFileIsRefusedWithWhatIsWrong) {
    const std::string good = keptGameText(playedGame(), kForms);
    // Each case pairs a damaged text with the fault expected. Texts changed without sealing fail
    // the check, while sealed ones reach the reader's later checks.
    const struct {
        const char* what;
        std::string text;
        FileFault fault;
    } cases[] = {
        {"empty", "", {0, "файл неполон"}},
        {"cut short", good.substr(0, good.size() / 2), {0, "файл неполон"}},
        {"without its last line end",
         good.substr(0, good.size() - 1),
         {0, "файл повреждён: контрольная сумма не сходится"}},
        {"a value changed",
         replaced(good, "state rabocii 1\n", "state rabocii 2\n"),
         {0, "файл повреждён: контрольная сумма не сходится"}},
        {"another version",
         sealed(replaced(good, "delovar kept game 4\n", "delovar kept game 5\n")),
         {1, "файл другой версии игры"}},
        {"no kept game", sealed("Иван\n" + good), {1, "это не отложенная игра"}},
        {"a value missing", sealed(replaced(good, "state rabocii 1\n", "")), {0, "нет значения rabocii"}},
        {"a value twice",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii 1\nstate rabocii 1\n")),
         {11, "значение rabocii повторяется"}},
        {"a value of another kind",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii True\n")),
         {10, "значение rabocii не того вида или вне пределов"}},
        {"a value too wide",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii 32768\n")),
         {10, "значение rabocii не того вида или вне пределов"}},
        {"text after a value",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii 1 2\n")),
         {10, "значение rabocii не того вида или вне пределов"}},
        {"an unknown value",
         sealed(replaced(good, "state rabocii 1\n", "state rabochie 1\n")),
         {10, "неизвестное значение"}},
        {"an unknown line", sealed(replaced(good, "state rabocii 1\n", "story 1\n")), {10, "неизвестная строка"}},
        {"a history entry cut short",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii 1\nhistory 1 2\n")),
         {0, "запись истории неполна"}},
        {"an event before any history entry",
         sealed(replaced(good, "state rabocii 1\n", "state rabocii 1\nevent \"Банк\"\n")),
         {0, "событие без записи истории"}},
        {"an unknown control",
         sealed(replaced(good, "control cmdbar ", "control cmdbarr ")),
         {0, "неизвестный элемент окна"}},
        {"a control without its text",
         sealed(replaced(good, "control cmdsave 0 True \"Save\"", "control cmdsave 0 True")),
         {0, "элемент cmdsave записан не так"}},
        {"a quote inside a text",
         sealed(replaced(good, "\"Save\"", "\"Sa\"ve\"")),
         {0, "элемент cmdsave записан не так"}},
        {"an unknown window", sealed(replaced(good, "window help2\n", "window help3\n")), {0, "неизвестное окно"}},
        {"the main window as another",
         sealed(replaced(good, "window help2\n", "window Delovar\n")),
         {0, "неизвестное окно"}},
    };
    for (const auto& c : cases) {
        const auto read = readKeptGame(c.text, kForms);
        ASSERT_TRUE(std::holds_alternative<FileFault>(read)) << c.what;
        FileFault fault = std::get<FileFault>(read);
        // An expected line of 0 means the line depends on the file's layout, so the fault's line
        // is cleared before the faults are compared.
        if (c.fault.line == 0) fault.line = 0;  // lines that depend on the file's layout are not compared
        EXPECT_EQ(fault, c.fault) << c.what << ": " << describe(std::get<FileFault>(read));
    }
}

}  // namespace
}  // namespace delovar
