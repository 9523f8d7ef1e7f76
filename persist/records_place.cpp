/*
 * Reads and updates the records table through any RecordsPlace, with the lock already taken or its
 * failure passed in. Under the lock, a table that cannot be read or parsed is set aside and a new
 * one begun. Without the lock, the table is only read and nothing is written. addRecordTo finds
 * the game's place in the table and, under the lock, writes the whole table back.
 */
#include "persist/records_place.h"

#include "persist/records_file.h"

namespace delovar {
namespace {

// The table kept, or a new one when it could not be read, which is then set aside.
RecordsOutcome readHeld(const RecordsPlace& place) {
    const auto bytes = place.read();
    std::string why;
    if (const auto* failure = std::get_if<StorageFailure>(&bytes)) {
        why = failure->why;
    } else {
        const auto& text = std::get<std::optional<std::string>>(bytes);
        // No table is kept yet: the result is an empty table with no trouble.
        if (!text) return {};
        auto read = readRecords(*text);
        if (auto* table = std::get_if<RecordTable>(&read)) return {std::move(*table), {}, {}};
        why = describe(std::get<FileFault>(read));
    }
    const auto aside = place.setAside();
    // Setting aside failed, so the damaged table is still in place; the final true marks it
    // damaged in place, and addRecordTo then writes nothing over it.
    if (const auto* failure = std::get_if<StorageFailure>(&aside))
        return {{},
                {},
                "Таблицу рекордов «" + place.name() + "» не удалось прочитать (" + why +
                    ") и переименовать: " + failure->why + ". Рекорды этой игры не будут записаны.",
                true};
    return {{},
            {},
            "Таблицу рекордов не удалось прочитать (" + why + "). Файл сохранён под именем «" +
                std::get<std::string>(aside) + "», начата новая таблица."};
}

// Without the lock a table is only read: it is replaced whole, so it is never
// seen half written, but one that is damaged is left where it is.
RecordsOutcome readUnheld(const RecordsPlace& place, const std::string& lockFailure) {
    RecordsOutcome outcome;
    const auto bytes = place.read();
    // A storage failure or a damaged text leaves the table empty without a message of its own;
    // only the lock's failure is told.
    if (const auto* text = std::get_if<std::optional<std::string>>(&bytes); text && *text) {
        auto read = readRecords(**text);
        if (auto* table = std::get_if<RecordTable>(&read)) outcome.table = std::move(*table);
    }
    outcome.trouble = "Таблицу рекордов нельзя изменить: " + lockFailure + ".";
    return outcome;
}

}  // namespace

RecordsOutcome readRecordsFrom(const RecordsPlace& place, const std::optional<std::string>& lockFailure) {
    return lockFailure ? readUnheld(place, *lockFailure) : readHeld(place);
}

RecordsOutcome addRecordTo(const RecordsPlace& place, const std::optional<std::string>& lockFailure,
                           const Record& record) {
    if (lockFailure) {
        RecordsOutcome outcome = readUnheld(place, *lockFailure);
        // The game's place is still computed on the table that was read, though nothing is
        // written; readUnheld always sets trouble, so the next line can add to it.
        outcome.place = addRecord(outcome.table, record);
        *outcome.trouble += " Рекорд этой игры не добавлен, таблица осталась как была.";
        return outcome;
    }
    RecordsOutcome outcome = readHeld(place);
    outcome.place = addRecord(outcome.table, record);
    if (outcome.damagedInPlace) return outcome;
    if (auto why = place.write(recordsText(outcome.table))) {
        const std::string failed = "Рекорд не записан в файл «" + place.name() + "»: " + *why + ".";
        outcome.trouble = outcome.trouble ? *outcome.trouble + " " + failed : failed;
    }
    return outcome;
}

std::string firstFreeName(std::string_view stem, const std::function<bool(const std::string&)>& taken) {
    for (int n = 1;; ++n) {
        std::string name = std::string(stem) + std::to_string(n);
        if (!taken(name)) return name;
    }
}

}  // namespace delovar
