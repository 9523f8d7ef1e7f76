// delovar-replay: plays the game from a script, without windows.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "replay/player.h"

int main(int argc, char** argv) {
    bool check = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check" && !check) {
            check = true;
        } else if (path.empty() && (arg == "-" || arg.rfind("-", 0) != 0)) {
            path = arg;
        } else {
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: delovar-replay [--check] SCRIPT   (SCRIPT may be - for standard input)\n";
        return 2;
    }

    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cout << "error: cannot read " << path << '\n';
            return 2;
        }
        text << file.rdbuf();
    }
    return delovar::replay::play(text.str(), check, std::cout, std::cerr);
}
