#include "persist/key_value_storage.h"

#include <algorithm>

#include "persist/kept_game.h"
#include "persist/recent_saves.h"
#include "persist/records_place.h"
#include "persist/saved_game_files.h"
#include "persist/saved_game_text.h"

namespace delovar {
namespace {

constexpr std::string_view kMissing = "файл не найден";

std::variant<std::string, StorageFailure> readValue(const KeyValueStore& store, const std::string& key,
                                                    std::size_t limit) {
    auto read = store.read(key);
    if (auto* failure = std::get_if<StorageFailure>(&read)) return std::move(*failure);
    auto& bytes = std::get<std::optional<std::string>>(read);
    if (!bytes) return StorageFailure{std::string(kMissing)};
    if (bytes->size() > limit) return StorageFailure{std::string(kFileTooLarge)};
    return std::move(*bytes);
}

// Moves the value under `key` to the first free key "STEM-N".
std::variant<std::string, StorageFailure> setAside(const KeyValueStore& store, const std::string& key,
                                                   std::string_view stem) {
    auto bytes = readValue(store, key, std::string::npos);
    if (auto* failure = std::get_if<StorageFailure>(&bytes)) return std::move(*failure);
    // A key that cannot be read is taken for free: the put there then tells what is wrong.
    const std::string aside = firstFreeName(stem, [&](const std::string& k) { return store.get(k).has_value(); });
    if (auto why = store.put(aside, std::get<std::string>(bytes))) return StorageFailure{std::move(*why)};
    store.remove(key);
    return aside;
}

class StoredRecords : public RecordsPlace {
public:
    explicit StoredRecords(const KeyValueStore& store) : store_(store) {}
    std::string name() const override { return std::string(KeyValueStorage::kRecords); }
    std::variant<std::optional<std::string>, StorageFailure> read() const override { return store_.read(name()); }
    std::variant<std::string, StorageFailure> setAside() const override {
        return delovar::setAside(store_, name(), "damaged-records-");
    }
    std::optional<std::string> write(const std::string& text) const override { return store_.put(name(), text); }

private:
    const KeyValueStore& store_;
};

// Holds the records' lock while it lives, if it could be had.
class RecordsLock {
public:
    explicit RecordsLock(const KeyValueStore& store) : store_(store), failure_(store.lockRecords()) {}
    ~RecordsLock() {
        if (!failure_) store_.unlockRecords();
    }
    RecordsLock(const RecordsLock&) = delete;
    RecordsLock& operator=(const RecordsLock&) = delete;
    const std::optional<std::string>& failure() const { return failure_; }

private:
    const KeyValueStore& store_;
    std::optional<std::string> failure_;
};

// The answer that names a saved game's key; empty for a key of no saved game.
std::string answerFor(std::string_view key) {
    if (!key.starts_with(KeyValueStorage::kSaves) || !key.ends_with(kSavedGameExtension)) return {};
    key.remove_prefix(KeyValueStorage::kSaves.size());
    key.remove_suffix(kSavedGameExtension.size());
    return std::string(key);
}

}  // namespace

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto read = this->read(key);
    auto* value = std::get_if<std::optional<std::string>>(&read);
    return value ? std::move(*value) : std::nullopt;
}

// One that cannot be read is there: reading it tells the player why.
bool KeyValueStorage::hasKeptGame() const {
    const auto read = store_.read(keptGameName());
    const auto* value = std::get_if<std::optional<std::string>>(&read);
    return !value || value->has_value();
}

std::variant<std::string, StorageFailure> KeyValueStorage::readKeptGame() const {
    auto text = readValue(store_, keptGameName(), kLargestKeptGame);
    if (const auto* kept = std::get_if<std::string>(&text)) lastKept_ = *kept;
    return text;
}

std::variant<std::string, StorageFailure> KeyValueStorage::setKeptGameAside() const {
    lastKept_.reset();
    return setAside(store_, keptGameName(), "damaged-kept-game-");
}

void KeyValueStorage::keepGame(KeptGameText text) const {
    std::string joined = text.joined();
    if (joined == lastKept_ && !keepingFailure()) return;
    store_.putLater(keptGameName(), joined);
    lastKept_ = std::move(joined);
}

void KeyValueStorage::forgetKeptGame() const {
    store_.remove(keptGameName());
    lastKept_.reset();
}

// A failure of a game kept before it was forgotten is no longer the player's concern.
std::optional<std::string> KeyValueStorage::keepingFailure() const {
    return lastKept_ ? store_.laterPutsFailure() : std::nullopt;
}

RecordsOutcome KeyValueStorage::readRecords() const {
    const RecordsLock lock(store_);
    return readRecordsFrom(StoredRecords(store_), lock.failure());
}

RecordsOutcome KeyValueStorage::addRecord(const Record& record) const {
    const RecordsLock lock(store_);
    return addRecordTo(StoredRecords(store_), lock.failure(), record);
}

std::variant<std::string, NoFileNamed> KeyValueStorage::savedGameName(std::string_view answer) const {
    return std::string(kSaves).append(answer).append(kSavedGameExtension);
}

// The file offered is named as the player named the game.
// The file is offered even when the store could not keep its copy: then it
// is the one copy of the game the player has.
std::optional<std::string> KeyValueStorage::writeSavedGame(const std::string& name, const std::string& bytes) const {
    const std::optional<std::string> why = store_.put(name, bytes);
    const std::string answer = answerFor(name);
    store_.offerSavedGame(answer.empty() ? name : answer + std::string(kSavedGameExtension), bytes);
    if (why) return *why + " — файл игры скачан, но в списке сохранённых игр браузера его не будет";
    return std::nullopt;
}

std::variant<std::string, StorageFailure> KeyValueStorage::readSavedGame(const std::string& name) const {
    return readValue(store_, name, kLargestSavedGame);
}

// The games used lately that are still there, then the others, newest first.
std::vector<std::string> KeyValueStorage::offeredSavedGames() const {
    const std::vector<std::string> saves = store_.keys(std::string(kSaves));
    std::vector<std::string> keys;
    for (std::string& recent : recentSaves(store_.get(std::string(kRecent)).value_or(std::string())))
        if (std::find(saves.begin(), saves.end(), recent) != saves.end()) keys.push_back(std::move(recent));
    keys.insert(keys.end(), saves.begin(), saves.begin() + std::min(saves.size(), kOfferedSaves));

    std::vector<std::string> answers;
    for (const std::string& key : keys) {
        std::string answer = answerFor(key);
        // A game saved under an empty answer is "saves/.kpx": the empty answer already leads there.
        if (!answer.empty() && std::find(answers.begin(), answers.end(), answer) == answers.end())
            answers.push_back(std::move(answer));
    }
    return answers;
}

// The list only helps: a failure to write it costs the player nothing.
void KeyValueStorage::rememberSavedGame(const std::string& name) const {
    const std::string recent(kRecent);
    store_.put(recent, recentSavesWith(name, store_.get(recent).value_or(std::string())));
}

}  // namespace delovar
