#pragma once
// A seeded random player: it clicks any visible control of the windows on
// top, answers the input boxes, saves, loads, damages a saved file now and
// then, starts new games and new program runs, and after every action
// checks what must hold. The same seed plays the same game.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace delovar::soak {

struct SoakOptions {
    std::uint64_t seed = 1;
    std::uint64_t actions = 100000;
    std::uint64_t traceFrom = UINT64_MAX;  // print every action from this one on
};

struct SoakReport {
    bool passed = true;
    std::uint64_t actions = 0;
    std::uint64_t checks = 0;  // expectations evaluated
    std::uint64_t programRuns = 0;
    std::uint64_t games = 0;  // program starts, new games and loaded games
    std::uint64_t seasons = 0;
    std::uint64_t endings = 0;
    std::uint64_t saves = 0;
    std::uint64_t loads = 0;  // loads that replaced the game
    std::uint64_t casinoVisits = 0;
    std::uint64_t undone = 0;  // actions refused as a whole with "Слишком много"
    std::int64_t richest = 0;  // the largest net worth seen
    double seconds = 0;
};

// Plays; on the first broken expectation stops and writes to `log` the
// seed, the action number, the last actions and what broke.
SoakReport runSoak(const SoakOptions& options, std::ostream& log);

}  // namespace delovar::soak
