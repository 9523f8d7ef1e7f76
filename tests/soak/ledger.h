#pragma once
// What one action may change: where every unit of money went, what a
// refusal or an undone action left alone, what a new, loaded or ended game
// looks like. The ledger keeps what spans actions: the state a season step
// or a casino visit started from, the running totals' drift and the games
// saved to each file.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/soak/invariants.h"

namespace delovar::soak {

struct Action {
    enum class Kind { Click, Hover, CloseBox, DamageFile, EnrichFile };
    Kind kind = Kind::Click;
    std::string window;
    std::string control;  // DamageFile, EnrichFile: the file's path

    bool is(std::string_view w, std::string_view c) const { return window == w && control == c; }
    std::string describe() const;
};

// What the player was shown during one action.
struct Shown {
    std::vector<std::pair<std::string, std::string>> messages;  // title, text
    std::vector<std::pair<std::string, std::string>> inputs;    // prompt, answer

    bool hasTitle(std::string_view title) const;
    bool hasText(std::string_view text) const;
    const std::string* answerTo(std::string_view prompt) const;
};

class Ledger {
public:
    // A new program run has started its first game.
    void programStarted(const Observation& now, Faults& faults);
    void check(const Action& action, const Observation& before, const Observation& after, const Shown& shown,
               Faults& faults);
    // The player changed a saved file by hand: it holds `game` now, or
    // nothing that may be loaded.
    void fileChanged(const std::string& path, const std::optional<GameState>& game) {
        if (game)
            saved_[path] = *game;
        else
            saved_.erase(path);
    }
    const std::map<std::string, GameState>& savedFiles() const { return saved_; }

private:
    void newGame(const Observation& now);
    void undone(const Action& action, const Observation& before, const Observation& after, Faults& faults);
    void checkSaveLoad(const Action& action, const Observation& before, const Observation& after, const Shown& shown,
                       Faults& faults);
    void checkDrift(const Action& action, const Observation& before, const Observation& after, Faults& faults);

    std::optional<Observation> seasonStart_;  // before the click that opened the season results
    std::optional<Observation> visitStart_;   // before the click that opened the casino entrance
    bool gameReplaced_ = false;               // the action being checked loaded a game
    std::int64_t ageLessYear_ = 0;            // age - year, fixed within a game
    std::map<std::string, GameState> saved_;  // by file path
};

}  // namespace delovar::soak
