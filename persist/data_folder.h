#pragma once
// The player's data folder: the kept game, the saved games used lately and
// the folder saves/. It is made when missing. The first copy of the program
// to open it holds its lock while it runs and alone keeps a game there; a
// second copy meanwhile saves and loads games there but keeps none.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace delovar {

class DataFolder {
public:
    // The folder at `path`, made if missing, or why it cannot be used (for the player).
    static std::variant<std::unique_ptr<DataFolder>, std::string> open(const std::string& path);
    ~DataFolder();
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

    // True while this copy of the program holds the folder's lock.
    bool keepsGames() const { return lock_ >= 0; }

private:
    DataFolder(std::string path, int lock) : path_(std::move(path)), lock_(lock) {}
    void removeUnfinishedFiles() const;

    std::string path_;
    int lock_;  // the lock file's descriptor; -1 when another copy holds it
};

}  // namespace delovar
