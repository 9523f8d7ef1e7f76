#pragma once
// A game whose clicks go through the soak's checks: the ledger of what the
// click may change and the invariants of the state it leaves.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/soak/ledger.h"
#include "tests/unit/game_fixture.h"

namespace delovar::soak {

class CheckedGame : public testing::GameFixture {
public:
    // Starts the game and tells the ledger.
    void begin(std::string name = "Иван", std::string age = "30", double priceDraw = 0) {
        start(std::move(name), std::move(age), priceDraw);
        Faults ignored;  // tests change the fresh game as they need before they click
        ledger.programStarted(observe(game), ignored);
    }

    // Clicks and returns what the checks found; `tamper` changes what the
    // click left before the checks see it.
    std::vector<std::string> checkedClick(std::string_view window, std::string_view control,
                                          const std::function<void(Observation&, Shown&)>& tamper = {}) {
        const Observation before = observe(game);
        lines.clear();
        game.click(window, control);
        Observation after = observe(game);
        Shown shown = shownIn(lines);
        if (tamper) tamper(after, shown);
        Faults f;
        ledger.check({Action::Kind::Click, std::string(window), std::string(control)}, before, after, shown, f);
        checkState(after, f);
        return f.list;
    }

    // The message boxes of transcript lines `message "TITLE" "TEXT"`.
    static Shown shownIn(const std::vector<std::string>& transcript) {
        Shown shown;
        for (const std::string& line : transcript) {
            if (!line.starts_with("message \"")) continue;
            const std::size_t titleEnd = line.find('"', 9);
            shown.messages.emplace_back(line.substr(9, titleEnd - 9),
                                        line.substr(titleEnd + 3, line.size() - titleEnd - 4));
        }
        return shown;
    }

    Ledger ledger;
};

inline bool mentions(const std::vector<std::string>& faults, std::string_view word) {
    for (const std::string& fault : faults)
        if (fault.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace delovar::soak
