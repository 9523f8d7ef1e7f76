/*
 * Holds the low-level file work of the persist code. It turns errno values into the player's words
 * and replaces whole files through a temporary file made by mkstemp beside the target, flushed and
 * renamed over it. It also recognises those temporary files by name, opens the lock file, and
 * reads regular files up to a size limit. Every failure comes back as text for the player, not as
 * an exception or an errno.
 */
#include "persist/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace delovar {

std::string reason(int error, const char* missing) {
    // What ENOENT means depends on what the caller was opening, so the caller supplies that text.
    // Codes not in the table come back as their number.
    if (error == ENOENT) return missing;
    static constexpr std::array<std::pair<int, const char*>, 11> kReasons = {{
        {ENOTDIR, "в пути есть имя, которое не является папкой"},
        {EISDIR, "это папка, а не файл"},
        {EACCES, "нет доступа"},
        {EPERM, "нет доступа"},
        {EROFS, "диск только для чтения"},
        {ENOSPC, "нет места на диске"},
        {EDQUOT, "исчерпана квота на диске"},
        {EFBIG, "файл слишком велик"},
        {ENAMETOOLONG, "слишком длинное имя"},
        {ELOOP, "слишком много символических ссылок"},
        {EIO, "ошибка ввода-вывода"},
    }};
    for (const auto& [code, text] : kReasons)
        if (code == error) return text;
    return "системная ошибка " + std::to_string(error);
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    // Loops because write may take fewer bytes than asked. A return of 0 counts as failure, so the
    // loop cannot spin forever.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// New files get the permissions the user's umask allows, as an ordinary
// save would; a replaced file keeps its own.
mode_t permissionsFor(const std::string& path) {
    struct stat existing {};
    // Only the permission bits are carried over from an existing file, set-id and sticky bits
    // included.
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and at once restored. With a mask of
    // 022 the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// For kind kept-game the prefix is .delovar-kept-game- .
std::string temporaryPrefix(std::string_view kind) { return ".delovar-" + std::string(kind) + "-"; }

constexpr std::size_t kTemporaryLetters = 6;  // mkstemp's "XXXXXX"

}  // namespace

bool isTemporaryFile(std::string_view fileName, std::string_view kind) {
    const std::string prefix = temporaryPrefix(kind);
    // Needs the exact length and a letter-or-digit tail. For kind kept-game,
    // .delovar-kept-game-a1B2c3 matches; .delovar-kept-game-a1B2c3.bak does not, and neither does
    // a shorter tail.
    if (fileName.size() != prefix.size() + kTemporaryLetters || !fileName.starts_with(prefix)) return false;
    for (const char c : fileName.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes, std::string_view kind) {
    return replaceFile(path, {std::string_view(bytes)}, kind);
}

std::optional<std::string> replaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                                       std::string_view kind) {
    const auto slash = path.rfind('/');
    // The temporary file goes in the target's folder, because rename replaces a file atomically
    // only within one file system. A path with no slash puts it in the current folder.
    std::string pattern = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    pattern += temporaryPrefix(kind) + std::string(kTemporaryLetters, 'X');
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    // mkstemp rewrites the six trailing X characters in place and creates the file exclusively.
    // That is why the buffer is a writable vector ending in a zero byte.
    const int fd = ::mkstemp(temporary.data());
    constexpr const char* kNoFolder = "нет такой папки";
    if (fd < 0) return reason(errno, kNoFolder);
    const auto fail = [&](int error) -> std::optional<std::string> {
        ::unlink(temporary.data());
        return reason(error, kNoFolder);
    };
    // The final permissions are set before any byte is written. A failing fchmod skips the writes
    // and takes the failure path.
    bool written = ::fchmod(fd, permissionsFor(path)) == 0;
    for (const std::string_view part : parts) written = written && writeAll(fd, part);
    // fsync comes before rename, so after a crash the name never points at bytes that never
    // reached the disk. errno is saved first because close may change it.
    if (!written || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0) return fail(errno);
    // Only this rename touches the target. Every failure before it removes the temporary file and
    // leaves the target as it was.
    if (::rename(temporary.data(), path.c_str()) != 0) return fail(errno);
    return std::nullopt;
}

int openLockFile(const std::string& path, std::string& why) {
    // O_CLOEXEC keeps the descriptor, and with it the flock, out of programs the game starts.
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, which gets its own message.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        why = "не удалось открыть файл «" + path +
              "»: " + (errno == ELOOP ? "это символическая ссылка" : reason(errno, "нет такой папки"));
    return fd;
}

std::variant<std::string, ReadFailure> readSmallFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a named pipe given as the name cannot hang the game.
    constexpr const char* kNoFile = "файл не найден";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReadFailure{reason(errno, kNoFile)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    // The checks go through the open descriptor, so they apply to the file actually opened, not to
    // whatever the name may point to later.
    if (::fstat(fd, &info) != 0) return ReadFailure{reason(errno, kNoFile)};
    if (S_ISDIR(info.st_mode)) return ReadFailure{reason(EISDIR, kNoFile)};
    if (!S_ISREG(info.st_mode)) return ReadFailure{"это не обычный файл"};
    // The size is checked before reading and again while reading, because the file may grow in
    // between.
    if (static_cast<std::size_t>(info.st_size) > limit) return ReadFailure{std::string(kFileTooLarge)};

    std::string bytes;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadFailure{reason(errno, kNoFile)};
        if (n == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > limit) return ReadFailure{std::string(kFileTooLarge)};
    }
}

}  // namespace delovar
