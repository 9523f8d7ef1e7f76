/*
 * Reads and rewrites the list of saved games used lately, kept as text with one name a line,
 * newest first, and capped at kRecentSaves names.
 */
#include "persist/recent_saves.h"

#include "persist/saved_game_text.h"

namespace delovar {

std::vector<std::string> recentSaves(std::string_view text) {
    std::vector<std::string> list;
    // Stops once kRecentSaves names are taken; a last line without a line end is still read.
    while (!text.empty() && list.size() < kRecentSaves) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.ends_with(kSavedGameExtension)) list.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return list;
}

std::string recentSavesWith(const std::string& name, std::string_view text) {
    std::string list = name + "\n";
    std::size_t kept = 1;
    for (const std::string& recent : recentSaves(text))
        if (recent != name && kept++ < kRecentSaves) list += recent + "\n";
    return list;
}

}  // namespace delovar
