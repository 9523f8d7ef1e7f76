#pragma once
// The player's data folder on the file system, the storage of the desktop
// and of the replay: the kept game, the records, the saved games used
// lately and the folder saves/. It is made when missing. The first copy of
// the program to open it holds its lock while it runs and alone keeps a
// game there; a second copy meanwhile saves and loads games there but keeps
// none. Every file is replaced whole through a temporary file renamed over
// it, and what it does it does at once, on the caller's thread.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "persist/storage.h"

namespace delovar {

class DataFolder : public Storage {
public:
    // The folder at `path`, made if missing, or why it cannot be used (for the player).
    static std::variant<std::unique_ptr<DataFolder>, std::string> open(const std::string& path);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;
    // The files the game keeps here, each replaced whole by replaceFile
    // with its name as the kind of its temporary files.
    static constexpr std::string_view kKeptGame = "kept-game";
    static constexpr std::string_view kRecentFiles = "recent-files";
    static constexpr std::string_view kRecords = "records";

    std::string keptGame() const { return file(kKeptGame); }
    std::string recentFiles() const { return file(kRecentFiles); }
    std::string saves() const { return file("saves"); }

    bool keepsGames() const override { return lock_ >= 0; }

    std::string keptGameName() const override { return keptGame(); }
    bool hasKeptGame() const override;
    std::variant<std::string, StorageFailure> readKeptGame() const override;
    std::variant<std::string, StorageFailure> setKeptGameAside() const override;
    void keepGame(KeptGameText text) const override;
    void forgetKeptGame() const override;
    std::optional<std::string> keepingFailure() const override;

    RecordsOutcome readRecords() const override;
    RecordsOutcome addRecord(const Record& record) const override;

    std::variant<std::string, NoFileNamed> savedGameName(std::string_view answer) const override;
    std::optional<std::string> writeSavedGame(const std::string& name, const std::string& bytes) const override;
    std::variant<std::string, StorageFailure> readSavedGame(const std::string& name) const override;
    bool offersSavedGames() const override { return true; }
    std::string savesFolder() const override { return saves(); }
    std::vector<std::string> offeredSavedGames() const override;
    void rememberSavedGame(const std::string& name) const override;

private:
    DataFolder(std::string path, int lock) : path_(std::move(path)), lock_(lock) {}
    void removeUnfinishedFiles() const;

    std::string path_;
    int lock_;  // the lock file's descriptor; -1 when another copy holds it
    // Why the last keeping failed. A front end may keep the game from a
    // thread of its own while it asks for the rest on its main thread.
    mutable std::mutex keeping_;
    mutable std::optional<std::string> keepingFailure_;
};

// Saved games by the names the player types, without a data folder: a name
// is a path, relative to the current folder.
class PlainSavedGames : public SavedGameStore {
public:
    std::variant<std::string, NoFileNamed> savedGameName(std::string_view answer) const override;
    std::optional<std::string> writeSavedGame(const std::string& name, const std::string& bytes) const override;
    std::variant<std::string, StorageFailure> readSavedGame(const std::string& name) const override;
};

}  // namespace delovar
