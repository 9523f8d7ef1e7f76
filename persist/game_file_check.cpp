/*
 * Tells whether bytes would load as a saved game or a kept game. Bytes that are too large are
 * refused first; otherwise the matching reader parses them, and its fault is described for the
 * player, while nullopt means they load.
 */
#include <algorithm>

#include "persist/kept_game.h"
#include "persist/persist.h"
#include "persist/saved_game_text.h"

namespace delovar {

std::size_t largestGameFile(GameFile kind) { return kind == GameFile::Saved ? kLargestSavedGame : kLargestKeptGame; }

std::optional<std::string> gameFileFault(GameFile kind, std::string_view bytes,
                                         const std::function<const Form*(std::string_view)>& forms) {
    if (bytes.size() > largestGameFile(kind)) return std::string(kFileTooLarge);
    if (kind == GameFile::Saved) {
        // The state read into is thrown away; only the fault matters.
        GameState state;
        if (const auto fault = readSavedValues(bytes, state)) return describe(*fault);
        return std::nullopt;
    }
    const auto kept = readKeptGame(bytes, forms);
    if (const auto* fault = std::get_if<FileFault>(&kept)) return describe(*fault);
    return std::nullopt;
}

}  // namespace delovar
