#pragma once
// The records' table in whatever storage holds it (the data folder's
// files, a browser's key-value store): read as it stands, a game added, and
// a damaged table set aside under the first free name "damaged-records-N"
// and a new one begun. The storage takes the records' lock around these,
// or says why it could not; without the lock the table is only read.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "journal/journal.h"
#include "persist/storage.h"

namespace delovar {

class RecordsPlace {
public:
    virtual ~RecordsPlace() = default;
    // The table's name in the player's messages (the file's path).
    virtual std::string name() const = 0;
    // The text kept; nullopt when no table is kept yet.
    virtual std::variant<std::optional<std::string>, StorageFailure> read() const = 0;
    // Moves the kept text aside: the name it has now, or why it could not.
    virtual std::variant<std::string, StorageFailure> setAside() const = 0;
    // Replaces the kept text whole: why it failed, or nullopt.
    virtual std::optional<std::string> write(const std::string& text) const = 0;
};

// The table as it stands. `lockFailure`: why the lock is not held, or nullopt.
RecordsOutcome readRecordsFrom(const RecordsPlace& place, const std::optional<std::string>& lockFailure);
// Adds a game to the table kept; without the lock it is added to the table
// read only, and the player told.
RecordsOutcome addRecordTo(const RecordsPlace& place, const std::optional<std::string>& lockFailure,
                           const Record& record);

// The first of "STEM1", "STEM2", ... that is not taken.
std::string firstFreeName(std::string_view stem, const std::function<bool(const std::string&)>& taken);

}  // namespace delovar
