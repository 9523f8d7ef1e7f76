// The player's data in a key-value store, as the browser keeps it: what
// differs from the data folder is how the store is reached, so these cases
// check the names it uses and what it does on damage and contention.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "persist/key_value_storage.h"
#include "persist/records_file.h"

namespace delovar {
namespace {

// A store in memory, as a page's Map; the order of puts gives `keys` its order.
class MemoryStore : public KeyValueStore {
public:
    std::variant<std::optional<std::string>, StorageFailure> read(const std::string& key) const override {
        if (unreadable) return StorageFailure{"хранилище закрыто"};
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::string> put(const std::string& key, const std::string& bytes) const override {
        if (refusing) return "хранилище переполнено";
        values[key] = bytes;
        order.erase(std::remove(order.begin(), order.end(), key), order.end());
        order.insert(order.begin(), key);
        return std::nullopt;
    }
    void remove(const std::string& key) const override {
        values.erase(key);
        order.erase(std::remove(order.begin(), order.end(), key), order.end());
    }
    std::vector<std::string> keys(const std::string& prefix) const override {
        std::vector<std::string> found;
        for (const std::string& key : order)
            if (key.starts_with(prefix)) found.push_back(key);
        return found;
    }
    std::optional<std::string> lockRecords() const override {
        if (lockHeldElsewhere) return "занято";
        ++locksHeld;
        return std::nullopt;
    }
    void unlockRecords() const override { --locksHeld; }
    void offerSavedGame(const std::string& fileName, const std::string& bytes) const override {
        offered.emplace_back(fileName, bytes);
    }

    mutable std::map<std::string, std::string> values;
    mutable std::vector<std::string> order;  // the latest put first
    mutable std::vector<std::pair<std::string, std::string>> offered;
    mutable int locksHeld = 0;
    bool lockHeldElsewhere = false;
    bool refusing = false;
    bool unreadable = false;
};

// A store that puts the kept game later, as the browser's does: each put
// waits in `pending` until `finish` does them in order.
class LaterStore : public MemoryStore {
public:
    void putLater(const std::string& key, const std::string& bytes) const override { pending.emplace_back(key, bytes); }
    std::optional<std::string> laterPutsFailure() const override { return failure; }
    void finishLaterPuts() const override {
        for (const auto& [key, bytes] : pending) failure = put(key, bytes);
        pending.clear();
    }

    mutable std::vector<std::pair<std::string, std::string>> pending;
    mutable std::optional<std::string> failure;
};

Record game(std::string name, std::int32_t netWorth) {
    return {std::move(name), 30, 41, 2010, "Лето", netWorth, 3, "exit"};
}

TEST(KeyValueStorage, ADamagedKeptGameGoesToTheFirstFreeName) {
    MemoryStore store;
    store.put("kept-game", "не игра");
    store.put("damaged-kept-game-1", "давняя");
    const KeyValueStorage storage(store, true);
    ASSERT_TRUE(storage.hasKeptGame());
    EXPECT_EQ(std::get<std::string>(storage.setKeptGameAside()), "damaged-kept-game-2");
    EXPECT_EQ(store.get("damaged-kept-game-2"), "не игра");
    EXPECT_EQ(store.get("damaged-kept-game-1"), "давняя");
    EXPECT_FALSE(storage.hasKeptGame());
}

TEST(KeyValueStorage, KeepingPutsTheJoinedTextAndTellsAFailureUntilOneSucceeds) {
    MemoryStore store;
    const KeyValueStorage storage(store, true);
    storage.keepGame({std::make_shared<const std::string>("closed\n"), "rest\n"});
    EXPECT_EQ(store.get("kept-game"), "closed\nrest\n");
    EXPECT_EQ(storage.lastKeptGame(), "closed\nrest\n");

    store.refusing = true;
    storage.keepGame({nullptr, "later\n"});
    EXPECT_EQ(storage.keepingFailure(), "хранилище переполнено");
    EXPECT_EQ(store.get("kept-game"), "closed\nrest\n");
    store.refusing = false;
    storage.keepGame({nullptr, "later\n"});
    EXPECT_EQ(storage.keepingFailure(), std::nullopt);
    EXPECT_EQ(store.get("kept-game"), "later\n");

    storage.forgetKeptGame();
    EXPECT_FALSE(storage.hasKeptGame());
    EXPECT_EQ(storage.lastKeptGame(), std::nullopt);
}

// A kept game that cannot be read is not taken for none: a new game would
// be kept over it.
TEST(KeyValueStorage, AStoreThatCannotBeReadIsToldNotTakenForEmpty) {
    MemoryStore store;
    store.put("kept-game", "игра");
    store.put("records", "таблица");
    store.unreadable = true;
    const KeyValueStorage storage(store, true);
    EXPECT_TRUE(storage.hasKeptGame());
    EXPECT_EQ(std::get<StorageFailure>(storage.readKeptGame()).why, "хранилище закрыто");
    EXPECT_EQ(std::get<StorageFailure>(storage.setKeptGameAside()).why, "хранилище закрыто");
    EXPECT_EQ(std::get<StorageFailure>(storage.readSavedGame("saves/игра.kpx")).why, "хранилище закрыто");
    const RecordsOutcome records = storage.addRecord(game("Первый", 500));
    ASSERT_TRUE(records.trouble);
    EXPECT_NE(records.trouble->find("хранилище закрыто"), std::string::npos) << *records.trouble;
    store.unreadable = false;
    EXPECT_EQ(store.get("kept-game"), "игра");
    EXPECT_EQ(store.get("records"), "таблица");
}

// The kept game does not wait for the store: its failure is told once the put is done.
TEST(KeyValueStorage, KeepingDoesNotWaitAndTellsAFailureOnceDone) {
    LaterStore store;
    const KeyValueStorage storage(store, true);
    storage.keepGame({nullptr, "first\n"});
    storage.keepGame({nullptr, "second\n"});
    EXPECT_EQ(store.get("kept-game"), std::nullopt);
    EXPECT_EQ(storage.lastKeptGame(), "second\n");
    storage.finishKeeping();
    EXPECT_EQ(store.get("kept-game"), "second\n");

    store.refusing = true;
    storage.keepGame({nullptr, "third\n"});
    EXPECT_EQ(storage.keepingFailure(), std::nullopt);  // not done yet
    storage.finishKeeping();
    EXPECT_EQ(storage.keepingFailure(), "хранилище переполнено");
    // The same text is handed over again while the last put failed.
    store.refusing = false;
    storage.keepGame({nullptr, "third\n"});
    storage.finishKeeping();
    EXPECT_EQ(storage.keepingFailure(), std::nullopt);
    EXPECT_EQ(store.get("kept-game"), "third\n");
    storage.forgetKeptGame();
    EXPECT_EQ(store.get("kept-game"), std::nullopt);
}

TEST(KeyValueStorage, RecordsAreAddedUnderTheLockAndADamagedTableIsSetAside) {
    MemoryStore store;
    store.put("records", "не таблица");
    const KeyValueStorage storage(store, true);
    const RecordsOutcome added = storage.addRecord(game("Первый", 500));
    EXPECT_EQ(store.locksHeld, 0);
    EXPECT_EQ(store.get("damaged-records-1"), "не таблица");
    ASSERT_TRUE(added.trouble);
    EXPECT_NE(added.trouble->find("Файл сохранён под именем «damaged-records-1», начата новая таблица."),
              std::string::npos)
        << *added.trouble;
    const auto kept = delovar::readRecords(*store.get("records"));
    ASSERT_TRUE(std::holds_alternative<RecordTable>(kept));
    EXPECT_EQ(std::get<RecordTable>(kept).best, std::vector<Record>{game("Первый", 500)});

    // Without the lock the table is read but not written.
    store.lockHeldElsewhere = true;
    const std::string before = *store.get("records");
    const RecordsOutcome refused = storage.addRecord(game("Второй", 900));
    EXPECT_EQ(store.get("records"), before);
    EXPECT_EQ(refused.table.best.size(), 2u);
    EXPECT_EQ(refused.trouble,
              "Таблицу рекордов нельзя изменить: занято. Рекорд этой игры не добавлен, таблица осталась как была.");
}

TEST(KeyValueStorage, SavedGamesAreNamedOfferedAndGivenAsFiles) {
    MemoryStore store;
    const KeyValueStorage storage(store, false);
    EXPECT_EQ(std::get<std::string>(storage.savedGameName("игра")), "saves/игра.kpx");
    for (const char* name : {"saves/старая.kpx", "saves/средняя.kpx", "saves/.kpx", "saves/новая.kpx"})
        ASSERT_EQ(storage.writeSavedGame(name, std::string("bytes of ") + name), std::nullopt);
    EXPECT_EQ(store.offered.back(), (std::pair<std::string, std::string>{"новая.kpx", "bytes of saves/новая.kpx"}));
    EXPECT_EQ(std::get<std::string>(storage.readSavedGame("saves/старая.kpx")), "bytes of saves/старая.kpx");
    EXPECT_EQ(std::get<StorageFailure>(storage.readSavedGame("saves/нет.kpx")).why, "файл не найден");

    // A store that cannot keep its copy still gives the player the file.
    store.refusing = true;
    EXPECT_EQ(storage.writeSavedGame("saves/полная.kpx", "bytes"),
              "хранилище переполнено — файл игры скачан, но в списке сохранённых игр браузера его не будет");
    EXPECT_EQ(store.offered.back(), (std::pair<std::string, std::string>{"полная.kpx", "bytes"}));
    store.refusing = false;

    storage.rememberSavedGame("saves/старая.kpx");
    storage.rememberSavedGame("saves/пропавшая.kpx");  // used lately, no longer there
    EXPECT_EQ(storage.offeredSavedGames(), (std::vector<std::string>{"старая", "новая", "средняя"}));
    EXPECT_EQ(store.get("recent"), "saves/пропавшая.kpx\nsaves/старая.kpx\n");
}

}  // namespace
}  // namespace delovar
