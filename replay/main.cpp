// delovar-replay: plays the game from a script, without windows.

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "play/play.h"
#include "replay/player.h"

int main(int argc, char** argv) {
    bool check = false;
    std::string path;
    std::optional<std::string> dataPath;
    // Each option counts once: a second --check or --data, a --data with nothing after it, a
    // second script name or an unknown dash word clears the path and stops parsing, which leads to
    // the usage message.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check" && !check) {
            check = true;
        } else if (arg == "--data" && !dataPath && i + 1 < argc) {
            dataPath = argv[++i];
            if (dataPath->empty()) {
                std::cerr << "delovar-replay: --data needs the name of a folder, not an empty text\n";
                return 2;
            }
        } else if (path.empty() && (arg == "-" || arg.rfind("-", 0) != 0)) {
            path = arg;
        } else {
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: delovar-replay [--check] [--data DIR] SCRIPT   (SCRIPT may be - for standard input)\n";
        return 2;
    }

    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            // Unlike the usage message, this failure goes to standard output, where the transcript
            // is written.
            std::cout << "error: cannot read " << path << '\n';
            return 2;
        }
        text << file.rdbuf();
    }
    std::unique_ptr<delovar::DataFolder> data;
    if (dataPath) {
        auto opened = delovar::DataFolder::open(*dataPath);
        if (const auto* why = std::get_if<std::string>(&opened)) {
            std::cout << "error: " << *why << '\n';
            return 2;
        }
        // The opened folder is owned here for the whole run; play receives a raw pointer, or null
        // when no --data was given.
        data = std::move(std::get<std::unique_ptr<delovar::DataFolder>>(opened));
    }
    return delovar::replay::play(text.str(), check, std::cout, std::cerr, data.get());
}
