#pragma once
// The desktop keeps its game on a thread of its own, so that the player
// never waits for the disk: a storage that hands keepGame and forgetKeptGame
// to that thread and passes everything else straight to the storage it
// wraps. A request not yet begun gives way to a newer one, since only the
// last counts.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "play/play.h"

namespace delovar::qt {

class KeepingThread : public Storage {
public:
    // `storage` must outlive this, and must take keepGame and
    // forgetKeptGame from another thread while it serves the rest.
    explicit KeepingThread(const Storage& storage);
    ~KeepingThread() override;  // finishes what was asked first
    KeepingThread(const KeepingThread&) = delete;
    KeepingThread& operator=(const KeepingThread&) = delete;

    void keepGame(KeptGameText text) const override;
    void forgetKeptGame() const override;
    void finishKeeping() const override;
    std::optional<std::string> keepingFailure() const override;

    bool keepsGames() const override { return storage_.keepsGames(); }
    std::string keptGameName() const override { return storage_.keptGameName(); }
    bool hasKeptGame() const override { return storage_.hasKeptGame(); }
    std::variant<std::string, StorageFailure> readKeptGame() const override { return storage_.readKeptGame(); }
    std::variant<std::string, StorageFailure> setKeptGameAside() const override { return storage_.setKeptGameAside(); }
    RecordsOutcome readRecords() const override { return storage_.readRecords(); }
    RecordsOutcome addRecord(const Record& record) const override { return storage_.addRecord(record); }
    std::variant<std::string, NoFileNamed> savedGameName(std::string_view answer) const override {
        return storage_.savedGameName(answer);
    }
    std::optional<std::string> writeSavedGame(const std::string& name, const std::string& bytes) const override {
        return storage_.writeSavedGame(name, bytes);
    }
    std::variant<std::string, StorageFailure> readSavedGame(const std::string& name) const override {
        return storage_.readSavedGame(name);
    }
    bool offersSavedGames() const override { return storage_.offersSavedGames(); }
    std::string savesFolder() const override { return storage_.savesFolder(); }
    std::vector<std::string> offeredSavedGames() const override { return storage_.offeredSavedGames(); }
    void rememberSavedGame(const std::string& name) const override { storage_.rememberSavedGame(name); }

private:
    struct Forget {};
    using Request = std::variant<KeptGameText, Forget>;
    void ask(Request request) const;
    void run();

    const Storage& storage_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::optional<Request> next_;
    mutable bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace delovar::qt
