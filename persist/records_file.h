#pragma once
// The records of ended games in the data folder, shared by every copy of the
// program. UTF-8, one item a line:
//
//   delovar records 1                              the format and its version
//   played N                                       games ended
//   won N                                          games won
//   record FIRSTAGE AGE YEAR NETWORTH RANK ENDING "SEASON" "NAME"   best first
//   check HEX                                      FNV-1a (64 bits) of every line above
//
// A game is added under a lock on a file of its own: the table is read,
// the game added and the whole written to a new file renamed over the old,
// so two copies ending games at once both keep theirs, and a crash leaves
// the old table or the new one.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "journal/journal.h"
#include "persist/data_folder.h"
#include "persist/saved_game_text.h"

namespace delovar {

std::string recordsText(const RecordTable& table);
std::variant<RecordTable, FileFault> readRecords(std::string_view text);

class RecordsFile {
public:
    explicit RecordsFile(const DataFolder& folder) : folder_(folder) {}

    using Outcome = RecordsOutcome;
    // The table as it stands. A damaged file is set aside under the first
    // free name "damaged-records-N" and a new table begun; a temporary file
    // that a copy killed while writing left is removed.
    Outcome read() const;
    // Adds a game to the table on disk.
    Outcome add(const Record& record) const;

private:
    const DataFolder& folder_;
};

}  // namespace delovar
