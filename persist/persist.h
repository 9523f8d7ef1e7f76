#pragma once
// The main window's Save and Load buttons, and keeping the game in progress
// and the records in the player's storage (storage.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "journal/journal.h"
#include "persist/storage.h"

namespace delovar {

class Storage;

// Save and Load, with the saved games of `storage`; without one (null) a
// name is a file's path. With a data folder a bare name lies in its saves/,
// "~" is the home folder, and the load box offers the games found there
// and those used lately. A game loaded starts the journal's history anew.
void installPersistRules(Rules& rules, const Storage* storage, const std::shared_ptr<Journal>& journal);

// The game in progress kept in the storage at every rest, resumed at the
// next program start and forgotten when the game is over; the main window's
// close box keeps it and ends the program. Without a storage, or in a copy
// of the program that cannot keep its game there since another copy holds
// it (it says so at its start), the close box leaves the game as "Выход"
// does.
void installKeeping(Rules& rules, const Storage* storage, const std::shared_ptr<Journal>& journal);

// The records of ended games kept in the storage, shared by every copy of
// the program; read at program start.
void installRecordKeeping(Rules& rules, const Storage& storage, const std::shared_ptr<Journal>& journal);

// Why `bytes` is no file of that kind that the game reads, in its reader's
// words; nullopt when it reads it. `forms` gives the windows' forms.
std::optional<std::string> gameFileFault(GameFile kind, std::string_view bytes,
                                         const std::function<const Form*(std::string_view)>& forms);

}  // namespace delovar
