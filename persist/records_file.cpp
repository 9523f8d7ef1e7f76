#include "persist/records_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/quoted_text.h"
#include "persist/file_access.h"
#include "persist/line_words.h"

namespace delovar {
namespace {

const std::string kHeader = "delovar records 1";
// A hundred records are some ten kilobytes.
constexpr std::size_t kLargestFile = 1 << 20;

// Holds the records' lock file locked while it lives; a copy of the program
// that ends meanwhile lets go of it with its descriptor.
class RecordsLock {
public:
    explicit RecordsLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~RecordsLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    RecordsLock(const RecordsLock&) = delete;
    RecordsLock& operator=(const RecordsLock&) = delete;

private:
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
    const auto sealedBody = unsealed(text);
    if (const auto* fault = std::get_if<FileFault>(&sealedBody)) return *fault;
    const std::string_view body = std::get<std::string_view>(sealedBody);

    RecordTable table;
    int number = 0;
    for (std::string_view rest = body; !rest.empty();) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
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
    const std::string path = folder_.file("records");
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

RecordsFile::Outcome RecordsFile::read() const {
    RecordsLock lock(folder_.file("records.lock"));
    // Under the lock no copy is writing: a temporary file ("records.XXXXXX")
    // is what a copy killed while writing left.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == std::string_view("records.XXXXXX").size() && name.starts_with("records."))
            std::filesystem::remove(entry.path(), error);
    }
    return readLocked();
}

RecordsFile::Outcome RecordsFile::add(const Record& record) const {
    RecordsLock lock(folder_.file("records.lock"));
    Outcome outcome = readLocked();
    outcome.place = addRecord(outcome.table, record);
    if (outcome.damagedInPlace) return outcome;
    if (auto why = replaceFile(folder_.file("records"), recordsText(outcome.table))) {
        const std::string failed = "Рекорд не записан в файл «" + folder_.file("records") + "»: " + *why + ".";
        outcome.trouble = outcome.trouble ? *outcome.trouble + " " + failed : failed;
    }
    return outcome;
}

}  // namespace delovar
