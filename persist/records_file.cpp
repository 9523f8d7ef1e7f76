/*
 * Writes the records table as sealed text, reads it back, and keeps it in the data folder under a
 * lock file. RecordsLock takes an exclusive flock and retries for up to kLockWait.
 * RecordsFile::read and add hold it while they hand a RecordsFilePlace, the file-backed
 * RecordsPlace, to readRecordsFrom or addRecordTo, together with the lock's failure if there is
 * one. With the lock held, read first removes the temporary records files that a killed writer
 * left.
 */
#include "persist/records_file.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

#include "core/quoted_text.h"
#include "persist/file_access.h"
#include "persist/line_words.h"
#include "persist/records_place.h"

namespace delovar {
namespace {

const std::string kHeader = "delovar records 1";
// A hundred records are some ten kilobytes.
constexpr std::size_t kLargestFile = 1 << 20;

// A copy of the program adds a game in a moment; one that holds the lock
// longer is stopped or hung, and the player is not kept waiting for it.
constexpr auto kLockWait = std::chrono::seconds(3);

// Holds the records' lock file locked while it lives; a copy of the program
// that ends meanwhile lets go of it with its descriptor.
class RecordsLock {
public:
    // why_ is declared before fd_, so it is already constructed when fd_'s initializer hands it to
    // openLockFile. A non-blocking lock is tried every 20 ms: EINTR retries at once, any error
    // other than EWOULDBLOCK gives up at once, and EWOULDBLOCK gives up once kLockWait has passed.
    // On failure the descriptor is closed and fd_ set to -1, so the destructor does not close it
    // again.
    explicit RecordsLock(const std::string& path) : fd_(openLockFile(path, why_)) {
        if (fd_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                why_ = "не удалось занять файл «" + path + "»: " + reason(errno, "нет такого файла");
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                why_ = "другая копия игры держит файл «" + path + "» занятым дольше " +
                       std::to_string(kLockWait.count()) + " секунд";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!why_.empty()) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RecordsLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    RecordsLock(const RecordsLock&) = delete;
    RecordsLock& operator=(const RecordsLock&) = delete;

    // Why the lock is not held, for the player; empty while it is.
    const std::string& failure() const { return why_; }

private:
    std::string why_;
    int fd_;
};

// Takes the fields after the word "record" in the order recordsText writes them: five numbers, the
// ending word, the quoted season and the quoted name to the line's end. The five numbers are
// declared in one statement whose declarators run in order, so they are taken left to right. If
// any field is missing or malformed the line faults and nothing is added; otherwise the record is
// appended to best in file order.
std::optional<std::string> readRecord(Words& words, RecordTable& table) {
    Record r;
    const auto firstAge = words.number<std::int32_t>(), age = words.number<std::int32_t>(),
               year = words.number<std::int32_t>(), netWorth = words.number<std::int32_t>(),
               rank = words.number<std::int32_t>();
    const auto ending = words.word();
    auto season = words.quoted();
    auto name = words.quotedToEnd();
    if (!firstAge || !age || !year || !netWorth || !rank || !ending || !season || !name) return "рекорд записан не так";
    table.best.push_back(
        {std::move(*name), *firstAge, *age, *year, std::move(*season), *netWorth, *rank, std::string(*ending)});
    return std::nullopt;
}

}  // namespace

// Lays out the header, the played and won lines, then one line for each entry of best in its
// order, with season and name put through quotedText; seal then closes the text with its check
// line.
std::string recordsText(const RecordTable& table) {
    std::string text =
        kHeader + "\nplayed " + std::to_string(table.played) + "\nwon " + std::to_string(table.won) + "\n";
    for (const Record& r : table.best) {
        text += "record " + std::to_string(r.firstAge) + ' ' + std::to_string(r.age) + ' ' + std::to_string(r.year) +
                ' ' + std::to_string(r.netWorth) + ' ' + std::to_string(r.rank) + ' ' + r.ending + ' ' +
                quotedText(r.season) + ' ' + quotedText(r.name) + '\n';
    }
    seal(text);
    return text;
}

std::variant<RecordTable, FileFault> readRecords(std::string_view text) {
    const auto sealed = sealedLines(text);
    if (const auto* fault = std::get_if<FileFault>(&sealed)) return *fault;

    RecordTable table;
    int number = 0;
    for (const std::string_view line : std::get<std::vector<std::string_view>>(sealed)) {
        ++number;
        if (number == 1) {
            if (line != kHeader) return FileFault{1, "это не таблица рекордов этой версии игры"};
            continue;
        }
        Words words(line);
        const auto kind = words.word();
        std::optional<std::string> why;
        if (kind == "played" || kind == "won") {
            const auto n = words.number<std::int64_t>();
            if (!n || *n < 0 || !words.done())
                why = "число игр записано не так";
            else
                (kind == "played" ? table.played : table.won) = *n;
        } else if (kind == "record") {
            why = readRecord(words, table);
        } else {
            why = "неизвестная строка";
        }
        if (why) return FileFault{number, *why};
    }
    return table;
}

namespace {

// The records' file in the data folder.
class RecordsFilePlace : public RecordsPlace {
public:
    explicit RecordsFilePlace(const DataFolder& folder) : folder_(folder) {}

    std::string name() const override { return folder_.file(DataFolder::kRecords); }
    std::variant<std::optional<std::string>, StorageFailure> read() const override {
        // Only a missing file means no table yet; any other access failure falls through to
        // readSmallFile, which reports it.
        if (::access(name().c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
        auto bytes = readSmallFile(name(), kLargestFile);
        if (auto* failure = std::get_if<ReadFailure>(&bytes)) return std::move(*failure);
        return std::optional<std::string>(std::move(std::get<std::string>(bytes)));
    }
    std::variant<std::string, StorageFailure> setAside() const override {
        // A name counts as taken unless access reports it missing: if damaged-records-1 exists,
        // damaged-records-2 is tried next.
        const std::string aside = firstFreeName(folder_.file("damaged-records-"), [](const std::string& path) {
            return !(::access(path.c_str(), F_OK) != 0 && errno == ENOENT);
        });
        if (std::rename(name().c_str(), aside.c_str()) != 0) return StorageFailure{reason(errno, "файл не найден")};
        return aside;
    }
    std::optional<std::string> write(const std::string& text) const override {
        return replaceFile(name(), text, DataFolder::kRecords);
    }

private:
    const DataFolder& folder_;
};

}  // namespace

RecordsFile::Outcome RecordsFile::read() const {
    RecordsLock lock(folder_.file("records.lock"));
    if (!lock.failure().empty()) return readRecordsFrom(RecordsFilePlace(folder_), lock.failure());
    // Under the lock no copy is writing: a temporary file of the records
    // is what a copy killed while writing left.
    std::error_code error;
    // Errors from listing or removing go into error and are ignored; a listing error just ends the
    // loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path(), error))
        if (isTemporaryFile(entry.path().filename().string(), DataFolder::kRecords))
            std::filesystem::remove(entry.path(), error);
    return readRecordsFrom(RecordsFilePlace(folder_), std::nullopt);
}

// The lock lives until the outcome is returned, so reading, adding and writing all happen under
// it.
RecordsFile::Outcome RecordsFile::add(const Record& record) const {
    RecordsLock lock(folder_.file("records.lock"));
    std::optional<std::string> lockFailure;
    if (!lock.failure().empty()) lockFailure = lock.failure();
    return addRecordTo(RecordsFilePlace(folder_), lockFailure, record);
}

}  // namespace delovar
