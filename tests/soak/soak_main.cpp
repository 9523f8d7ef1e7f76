// delovar-soak: random play with every invariant checked after every action.
//
//   delovar-soak [--seed N] [--actions N] [--trace-from N]
//
// Exit status 0 when every check held, 1 on the first broken one (the seed
// and the action number to replay it are printed), 2 on a bad argument.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tests/soak/player.h"

int main(int argc, char** argv) {
    delovar::soak::SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const auto number = [&]() -> std::uint64_t {
            if (i + 1 >= argc) throw std::invalid_argument(argv[i]);
            return std::stoull(argv[++i]);
        };
        try {
            if (std::strcmp(argv[i], "--seed") == 0)
                options.seed = number();
            else if (std::strcmp(argv[i], "--actions") == 0)
                options.actions = number();
            else if (std::strcmp(argv[i], "--trace-from") == 0)
                options.traceFrom = number();
            else
                throw std::invalid_argument(argv[i]);
        } catch (const std::exception&) {
            std::cerr << "usage: delovar-soak [--seed N] [--actions N] [--trace-from N]\n";
            return 2;
        }
    }

    const delovar::soak::SoakReport r = delovar::soak::runSoak(options, std::cout);
    std::cout << "seed " << options.seed << ": " << r.actions << " actions in " << r.seconds << " s, "
              << static_cast<std::uint64_t>(r.actions / (r.seconds > 0 ? r.seconds : 1)) << " actions/s; " << r.checks
              << " checks held\n"
              << "  " << r.programRuns << " program runs, " << r.games << " games (" << r.loads << " loaded), "
              << r.seasons << " seasons, " << r.endings << " endings, " << r.saves << " saves, " << r.casinoVisits
              << " casino visits, " << r.undone << " actions undone as too large; richest " << r.richest << "\n";
    return r.passed ? 0 : 1;
}
