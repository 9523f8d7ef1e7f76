#pragma once
// The player's data in a key-value store of byte strings, such as a
// browser's: what the data folder keeps, under the data folder's file
// names as keys ("kept-game", "records", "recent", "damaged-kept-game-N",
// "damaged-records-N", and "saves/NAME.kpx" for the saved games), in the
// same formats, so that a kept or saved game moves between the two as it
// is. A put replaces a value whole; the store orders its writes. The kept
// game is put without waiting, as the data folder keeps it on a thread of
// its own.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persist/storage.h"

namespace delovar {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The value under `key`, nullopt when there is none, or why it could not be read.
    virtual std::variant<std::optional<std::string>, StorageFailure> read(const std::string& key) const = 0;
    // The same where a value that cannot be read helps as little as none.
    std::optional<std::string> get(const std::string& key) const;
    // Why the put failed, for the player, or nullopt.
    virtual std::optional<std::string> put(const std::string& key, const std::string& bytes) const = 0;
    // A put that the store may finish later, after the writes asked before
    // it and before those asked after; what it did is told by
    // `laterPutsFailure` once it is done. By default it is done at once.
    virtual void putLater(const std::string& key, const std::string& bytes) const { laterFailure_ = put(key, bytes); }
    // Why the last of the later puts done failed, or nullopt.
    virtual std::optional<std::string> laterPutsFailure() const { return laterFailure_; }
    // Waits until every later put asked is done.
    virtual void finishLaterPuts() const {}
    virtual void remove(const std::string& key) const = 0;
    // The keys that begin with `prefix`, the latest put first.
    virtual std::vector<std::string> keys(const std::string& prefix) const = 0;
    // The records' lock, shared by every copy of the program using the
    // store: nullopt once it is held, or why it could not be had.
    virtual std::optional<std::string> lockRecords() const = 0;
    virtual void unlockRecords() const = 0;
    // A game has just been saved under `fileName`: the player may want its
    // file outside the store too.
    virtual void offerSavedGame(const std::string& /*fileName*/, const std::string& /*bytes*/) const {}

private:
    mutable std::optional<std::string> laterFailure_;
};

class KeyValueStorage : public Storage {
public:
    static constexpr std::string_view kKeptGame = "kept-game";
    static constexpr std::string_view kRecords = "records";
    static constexpr std::string_view kRecent = "recent";
    static constexpr std::string_view kSaves = "saves/";

    // `keepsGames`: this copy of the program keeps its game in the store;
    // another copy using the store meanwhile does not.
    KeyValueStorage(const KeyValueStore& store, bool keepsGames) : store_(store), keepsGames_(keepsGames) {}

    // The kept game's text as last handed to the store or read, or nullopt when none is kept.
    const std::optional<std::string>& lastKeptGame() const { return lastKept_; }

    bool keepsGames() const override { return keepsGames_; }
    std::string keptGameName() const override { return std::string(kKeptGame); }
    bool hasKeptGame() const override;
    std::variant<std::string, StorageFailure> readKeptGame() const override;
    std::variant<std::string, StorageFailure> setKeptGameAside() const override;
    void keepGame(KeptGameText text) const override;
    void forgetKeptGame() const override;
    void finishKeeping() const override { store_.finishLaterPuts(); }
    std::optional<std::string> keepingFailure() const override;

    RecordsOutcome readRecords() const override;
    RecordsOutcome addRecord(const Record& record) const override;

    std::variant<std::string, NoFileNamed> savedGameName(std::string_view answer) const override;
    std::optional<std::string> writeSavedGame(const std::string& name, const std::string& bytes) const override;
    std::variant<std::string, StorageFailure> readSavedGame(const std::string& name) const override;
    bool offersSavedGames() const override { return true; }
    std::vector<std::string> offeredSavedGames() const override;
    void rememberSavedGame(const std::string& name) const override;

private:
    const KeyValueStore& store_;
    bool keepsGames_;
    mutable std::optional<std::string> lastKept_;
};

}  // namespace delovar
