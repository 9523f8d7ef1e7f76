#include "persist/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "persist/file_access.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;

// The files a write replaces whole; a write cut short leaves "NAME.XXXXXX" beside them.
constexpr std::string_view kReplacedFiles[] = {"kept-game.", "recent-files."};
constexpr std::size_t kTemporarySuffix = 6;

}  // namespace

std::variant<std::unique_ptr<DataFolder>, std::string> DataFolder::open(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path) / "saves", error);
    if (error) return "не удалось создать папку «" + path + "»: " + reason(error.value(), "нет такой папки");

    const std::string lockPath = path + "/lock";
    int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return "не удалось открыть файл «" + lockPath + "»: " + reason(errno, "нет такой папки");
    while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int why = errno;
        ::close(lock);
        if (why != EWOULDBLOCK) return "не удалось занять файл «" + lockPath + "»: " + reason(why, "нет такого файла");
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
        for (std::string_view replaced : kReplacedFiles)
            if (name.size() == replaced.size() + kTemporarySuffix && name.starts_with(replaced))
                fs::remove(entry.path(), error);
    }
}

}  // namespace delovar
