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

RecordsFile::Outcome RecordsFile::readLocked() const {
    const std::string path = folder_.file(DataFolder::kRecords);
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return {};
    const auto bytes = readSmallFile(path, kLargestFile);
    std::string why;
    if (const auto* failure = std::get_if<ReadFailure>(&bytes)) {
        why = failure->why;
    } else {
        auto read = readRecords(std::get<std::string>(bytes));
        if (auto* table = std::get_if<RecordTable>(&read)) return {std::move(*table), {}, {}};
        why = describe(std::get<FileFault>(read));
    }
    std::string aside;
    for (int n = 1;; ++n) {
        aside = folder_.file("damaged-records-" + std::to_string(n));
        if (::access(aside.c_str(), F_OK) != 0 && errno == ENOENT) break;
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return {{},
                {},
                "Таблицу рекордов «" + path + "» не удалось прочитать (" + why +
                    ") и переименовать: " + reason(errno, "файл не найден") + ". Рекорды этой игры не будут записаны.",
                true};
    return {{},
            {},
            "Таблицу рекордов не удалось прочитать (" + why + "). Файл сохранён под именем «" + aside +
                "», начата новая таблица."};
}

// Without the lock the table is only read: a file is replaced whole, so it
// is never seen half written, but one that is damaged is left where it is.
RecordsFile::Outcome RecordsFile::readUnlocked(const std::string& lockFailure) const {
    Outcome outcome;
    const auto bytes = readSmallFile(folder_.file(DataFolder::kRecords), kLargestFile);
    if (const auto* text = std::get_if<std::string>(&bytes)) {
        auto read = readRecords(*text);
        if (auto* table = std::get_if<RecordTable>(&read)) outcome.table = std::move(*table);
    }
    outcome.trouble = "Таблицу рекордов нельзя изменить: " + lockFailure + ".";
    return outcome;
}

RecordsFile::Outcome RecordsFile::read() const {
    RecordsLock lock(folder_.file("records.lock"));
    if (!lock.failure().empty()) return readUnlocked(lock.failure());
    // Under the lock no copy is writing: a temporary file of the records
    // is what a copy killed while writing left.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path(), error))
        if (isTemporaryFile(entry.path().filename().string(), DataFolder::kRecords))
            std::filesystem::remove(entry.path(), error);
    return readLocked();
}

RecordsFile::Outcome RecordsFile::add(const Record& record) const {
    RecordsLock lock(folder_.file("records.lock"));
    if (!lock.failure().empty()) {
        Outcome outcome = readUnlocked(lock.failure());
        outcome.place = addRecord(outcome.table, record);
        *outcome.trouble += " Рекорд этой игры не добавлен, таблица осталась как была.";
        return outcome;
    }
    Outcome outcome = readLocked();
    outcome.place = addRecord(outcome.table, record);
    if (outcome.damagedInPlace) return outcome;
    if (auto why = replaceFile(folder_.file(DataFolder::kRecords), recordsText(outcome.table), DataFolder::kRecords)) {
        const std::string failed =
            "Рекорд не записан в файл «" + folder_.file(DataFolder::kRecords) + "»: " + *why + ".";
        outcome.trouble = outcome.trouble ? *outcome.trouble + " " + failed : failed;
    }
    return outcome;
}

}  // namespace delovar
