#pragma once
// Plays a script through the game and, under --check, compares the
// transcript with the script's `>` lines.

#include <iosfwd>
#include <string_view>

namespace delovar {
class DataFolder;
}

namespace delovar::replay {

// Exit status: 0 ran to the end (or the program ended), 1 the transcript
// differs under check, 2 a script error, 3 a fault of the game itself.
// `data`: the player's data folder, or null for none.
int play(std::string_view script, bool check, std::ostream& transcript, std::ostream& diagnostics,
         const DataFolder* data = nullptr);

}  // namespace delovar::replay
