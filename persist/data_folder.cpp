/*
 * Opens the player's data folder, making it and its saves folder when missing, and tries to take
 * an exclusive flock on its lock file without waiting. Only a copy that gets the lock keeps a
 * game, and that copy also clears temporary files left by a killed copy. The kept game is read
 * with a size limit, replaced through replaceFile in two parts, renamed aside when damaged, or
 * unlinked. The outcome of the last keep or forget is stored under a mutex, so any thread can ask
 * for it. Records go to RecordsFile, and saved games go to PlainSavedGames and the
 * saved_game_files helpers.
 */
#include "persist/data_folder.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "persist/file_access.h"
#include "persist/kept_game.h"
#include "persist/records_file.h"
#include "persist/records_place.h"
#include "persist/saved_game_files.h"
#include "persist/saved_game_text.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;

// True only when the file is known to be absent. A failure other than ENOENT, such as EACCES,
// counts as present, so hasKeptGame reports a game and the read that follows gives the player the
// real reason.
bool missing(const std::string& path) { return ::access(path.c_str(), F_OK) != 0 && errno == ENOENT; }

}  // namespace

std::variant<std::unique_ptr<DataFolder>, std::string> DataFolder::open(const std::string& path) {
    // An empty name would put the folder's files at the root of the file system.
    if (path.empty()) return std::string("папка данных не указана");
    std::error_code error;
    // Making path/saves makes the folder itself too. The error_code overload is used so that a
    // failure becomes a message instead of an exception.
    fs::create_directories(fs::path(path) / "saves", error);
    if (error) return "не удалось создать папку «" + path + "»: " + reason(error.value(), "нет такой папки");

    const std::string lockPath = path + "/lock";
    std::string why;
    int lock = openLockFile(lockPath, why);
    if (lock < 0) return why;
    // Non-blocking, so a second copy learns at once that the lock is held instead of waiting for
    // the first copy to exit. An interrupted call (EINTR) is simply retried.
    while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int code = errno;
        ::close(lock);
        // EWOULDBLOCK means another copy holds the lock: the folder still opens with lock -1, so
        // keepsGames is false. Any other error refuses the folder.
        if (code != EWOULDBLOCK)
            return "не удалось занять файл «" + lockPath + "»: " + reason(code, "нет такого файла");
        lock = -1;
        break;
    }
    std::unique_ptr<DataFolder> folder(new DataFolder(path, lock));
    if (folder->keepsGames()) folder->removeUnfinishedFiles();
    return folder;
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) ::close(lock_);  // closing releases the lock
}

std::string DataFolder::file(std::string_view name) const {
    std::string path = path_;
    path += '/';
    path += name;
    return path;
}

// A copy of the program killed while it wrote leaves its temporary file;
// only the lock's holder writes these files, so what is left now is no one's.
void DataFolder::removeUnfinishedFiles() const {
    std::error_code error;
    // Errors from iterating or removing are ignored, since a leftover file only takes space. Only
    // names matching replaceFile's exact pattern for kept-game or recent-files are removed.
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryFile(name, kKeptGame) || isTemporaryFile(name, kRecentFiles)) fs::remove(entry.path(), error);
    }
}

bool DataFolder::hasKeptGame() const { return !missing(keptGame()); }

std::variant<std::string, StorageFailure> DataFolder::readKeptGame() const {
    return readSmallFile(keptGame(), kLargestKeptGame);
}

// The file keeps its content under the first free name "damaged-kept-game-N".
std::variant<std::string, StorageFailure> DataFolder::setKeptGameAside() const {
    const std::string aside =
        firstFreeName(file("damaged-kept-game-"), [](const std::string& f) { return !missing(f); });
    // A failed rename leaves the damaged file under its own name, so nothing is lost.
    if (std::rename(keptGame().c_str(), aside.c_str()) != 0) return StorageFailure{reason(errno, "файл не найден")};
    return aside;
}

void DataFolder::keepGame(KeptGameText text) const {
    // closedSeasons may be null; it then contributes no bytes, and only rest is written.
    const std::string_view closed = text.closedSeasons ? std::string_view(*text.closedSeasons) : std::string_view();
    auto why = replaceFile(keptGame(), {closed, text.rest}, kKeptGame);
    // Only storing the outcome is under the mutex; the write itself runs unlocked. Until it ends,
    // keepingFailure called from another thread still sees the previous outcome.
    const std::lock_guard lock(keeping_);
    keepingFailure_ = std::move(why);
}

void DataFolder::forgetKeptGame() const {
    std::optional<std::string> why;
    // A file already missing counts as success, and a success clears any earlier failure.
    if (::unlink(keptGame().c_str()) != 0 && errno != ENOENT) why = reason(errno, "файл не найден");
    const std::lock_guard lock(keeping_);
    keepingFailure_ = std::move(why);
}

std::optional<std::string> DataFolder::keepingFailure() const {
    const std::lock_guard lock(keeping_);
    return keepingFailure_;
}

// Each call builds a fresh RecordsFile around this folder.
RecordsOutcome DataFolder::readRecords() const { return RecordsFile(*this).read(); }

RecordsOutcome DataFolder::addRecord(const Record& record) const { return RecordsFile(*this).add(record); }

std::variant<std::string, NoFileNamed> DataFolder::savedGameName(std::string_view answer) const {
    return savedGamePath(answer, this);
}

// A saved game's name is a path, as it is without a folder.
std::optional<std::string> DataFolder::writeSavedGame(const std::string& name, const std::string& bytes) const {
    return PlainSavedGames().writeSavedGame(name, bytes);
}

std::variant<std::string, StorageFailure> DataFolder::readSavedGame(const std::string& name) const {
    return PlainSavedGames().readSavedGame(name);
}

std::vector<std::string> DataFolder::offeredSavedGames() const { return delovar::offeredSavedGames(*this); }

void DataFolder::rememberSavedGame(const std::string& name) const { delovar::rememberSavedGame(*this, name); }

std::variant<std::string, NoFileNamed> PlainSavedGames::savedGameName(std::string_view answer) const {
    return savedGamePath(answer, nullptr);
}

std::optional<std::string> PlainSavedGames::writeSavedGame(const std::string& name, const std::string& bytes) const {
    return replaceFile(name, bytes);
}

std::variant<std::string, StorageFailure> PlainSavedGames::readSavedGame(const std::string& name) const {
    return readSmallFile(name, kLargestSavedGame);
}

}  // namespace delovar
