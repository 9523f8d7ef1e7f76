#pragma once
// The game as a front end meets it: the one header that the Qt windows, the
// scripted player and the tools include, and nothing else of the rules.
//
// Through it a front end
// - makes the rules (makeRules) with the player's storage, if it has one
//   (DataFolder::open, or a KeyValueStorage over the browser's store), and
//   the journal they write;
// - starts the program, which starts or resumes a game, and sends clicks,
//   mouse moves and close boxes to the Game; a restart is a click like any;
// - answers the game's boxes and hears of windows coming and going through
//   the ports it implements (FrontEnd);
// - draws the window models (WindowModel) from their forms (forms::byName),
//   naming windows and controls by the shared names (kMainWindow, ...);
// - reads the journal, the history of the game and the records of ended
//   games: a second source beside the window models, read-only to a front
//   end (only the rules write it);
// - reads the values the rules show by outward name: the state's
//   (findField), a window's own (windowValues), a rank's (rankName);
// - checks a game's file the player brings in before it is kept
//   (gameFileFault).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/front_end.h"
#include "core/game.h"
#include "core/quoted_text.h"
#include "core/season_names.h"
#include "core/state_fields.h"
#include "forms/forms.h"
#include "forms/names.h"
#include "journal/journal.h"
#include "persist/data_folder.h"
#include "persist/key_value_storage.h"
#include "persist/storage.h"
#include "play/rules.h"

namespace delovar {

// The variables a window keeps beside its controls, by their outward names
// (the casino's `deneg`, `pole(N)`, `fishki(N).count`, ...); none for a
// window that keeps none.
std::vector<std::pair<std::string, std::int64_t>> windowValues(const WindowModel& window);

// The name of a step of the social ladder (0 to 6); empty for a number that
// is no step.
std::string_view rankName(std::int32_t rank);

// Why `bytes` is no saved or kept game that the game reads, in its
// reader's words; nullopt when it reads it.
std::optional<std::string> gameFileFault(GameFile kind, std::string_view bytes);

}  // namespace delovar
