#include "persist/file_writer.h"

#include <unistd.h>

#include <cerrno>

#include "persist/file_access.h"

namespace delovar {

FileWriter::FileWriter(std::string path, std::string kind)
    : path_(std::move(path)), kind_(std::move(kind)), thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileWriter::write(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        next_.emplace(std::move(bytes));
    }
    changed_.notify_all();
}

void FileWriter::remove() {
    {
        std::lock_guard lock(mutex_);
        next_.emplace(std::nullopt);
    }
    changed_.notify_all();
}

void FileWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !next_ && !busy_; });
}

std::optional<std::string> FileWriter::failure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_; });
        if (!next_) return;  // stopping, with nothing left to do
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
