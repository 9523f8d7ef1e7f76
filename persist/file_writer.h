#pragma once
// One file written on a thread of its own, so that the player never waits
// for the disk: the game hands over what the file is to hold and plays on.
// A request not yet started gives way to a newer one, since only the last
// counts. The file is replaced whole (replaceFile) or removed, never left
// half written. A build without threads does each request at once instead.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace delovar {

class FileWriter {
public:
    // `kind` names its temporary files (see replaceFile).
    FileWriter(std::string path, std::string kind);
    ~FileWriter();  // finishes what was asked first
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string bytes);
    void remove();
    // Waits until every request so far is done.
    void finish();
    // Why the last request done failed, for the player; nullopt when it succeeded.
    std::optional<std::string> failure();

private:
    void ask(std::optional<std::string> request);  // the bytes, or nullopt to remove
    void run();

    const std::string path_;
    const std::string kind_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::optional<std::string>> next_;  // the next request: the bytes, or nullopt to remove
    bool busy_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace delovar
