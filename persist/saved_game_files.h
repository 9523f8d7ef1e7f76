#pragma once
// Where the save and load boxes' answers lead, and the saved games the load
// box offers: the files used lately, remembered in the data folder, and the
// games found in its saves/.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persist/data_folder.h"

namespace delovar {

// The file an answer names: the answer with ".kpx" after it. With a data
// folder, a leading "~/" stands for the home folder and any other name
// without a leading "/" lies in saves/. "~" alone names the home folder
// itself, and "~/..." no file while the home folder is not known: both are
// refused, so that no game goes beside the home folder or to the root.
std::variant<std::string, NoFileNamed> savedGamePath(std::string_view answer, const DataFolder* folder);

// Answers that lead to saved games that are there now: the files used
// lately, most recent first, then the others in saves/, newest first, up to
// kOfferedSaves of those (older ones are still loaded by name or through the
// file dialog). A game in saves/ is offered by its bare name, one in the home
// folder with "~".
inline constexpr std::size_t kOfferedSaves = 100;
std::vector<std::string> offeredSavedGames(const DataFolder& folder);

// Puts a saved game's file first among the files used lately.
void rememberSavedGame(const DataFolder& folder, const std::string& path);

}  // namespace delovar
