/*
 * Runs one worker thread per file. The worker takes the latest request from a single slot, drops
 * the mutex while it replaces or unlinks the file, then records the outcome. ask overwrites the
 * slot, so a request not yet started is replaced by the newer one. finish waits until the slot is
 * empty and the worker idle, and the destructor lets the worker drain the slot before joining.
 * Without threads, ask calls run itself.
 */
#include "persist/file_writer.h"

#include <unistd.h>

#include <cerrno>

#include "persist/file_access.h"

namespace delovar {
namespace {

// A WebAssembly build without threads cannot start one: there each request
// is done at once, by the caller.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kOnAThread = false;
#else
constexpr bool kOnAThread = true;
#endif

}  // namespace

FileWriter::FileWriter(std::string path, std::string kind)
    : path_(std::move(path)),
      kind_(std::move(kind)),
      thread_(kOnAThread ? std::thread([this] { run(); }) : std::thread()) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileWriter::write(std::string bytes) { ask(std::move(bytes)); }

void FileWriter::remove() { ask(std::nullopt); }

void FileWriter::ask(std::optional<std::string> request) {
    {
        std::lock_guard lock(mutex_);
        next_.emplace(std::move(request));
    }
    changed_.notify_all();
    // With no thread, run's wait predicate is already true, so it does this one request and
    // returns on the empty slot.
    if constexpr (!kOnAThread) run();
}

void FileWriter::finish() {
    std::unique_lock lock(mutex_);
    // busy_ is needed because run empties the slot before the disk work starts.
    changed_.wait(lock, [this] { return !next_ && !busy_; });
}

std::optional<std::string> FileWriter::failure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_ || !kOnAThread; });
        // When stopping with a request still waiting, that request is written first, because the
        // loop returns only on an empty slot.
        if (!next_) return;  // stopping, or done without a thread
        const std::optional<std::string> bytes = std::move(*next_);
        next_.reset();
        busy_ = true;
        lock.unlock();
        std::optional<std::string> why;
        if (bytes)
            why = replaceFile(path_, *bytes, kind_);
        else if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
            why = reason(errno, "файл не найден");
        lock.lock();
        busy_ = false;
        failure_ = std::move(why);
        changed_.notify_all();
    }
}

}  // namespace delovar
