#include "persist/data_folder.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "persist/file_access.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::variant<std::unique_ptr<DataFolder>, std::string> DataFolder::open(const std::string& path) {
    // An empty name would put the folder's files at the root of the file system.
    if (path.empty()) return std::string("папка данных не указана");
    std::error_code error;
    fs::create_directories(fs::path(path) / "saves", error);
    if (error) return "не удалось создать папку «" + path + "»: " + reason(error.value(), "нет такой папки");

    const std::string lockPath = path + "/lock";
    std::string why;
    int lock = openLockFile(lockPath, why);
    if (lock < 0) return why;
    while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int code = errno;
        ::close(lock);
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
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryFile(name, kKeptGame) || isTemporaryFile(name, kRecentFiles)) fs::remove(entry.path(), error);
    }
}

}  // namespace delovar
