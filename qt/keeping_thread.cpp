/*
 * Runs a wrapped storage's keep and forget calls on one worker thread. ask puts a request in the
 * single slot next_, replacing any request not yet taken, and wakes the worker. run takes the
 * request and sets busy_, then makes the storage call with the mutex released so that newer
 * requests can arrive meanwhile. finishKeeping waits for an empty slot with nothing busy.
 */
#include "qt/keeping_thread.h"

namespace delovar::qt {

KeepingThread::KeepingThread(const Storage& storage) : storage_(storage), thread_([this] { run(); }) {}

KeepingThread::~KeepingThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void KeepingThread::keepGame(KeptGameText text) const { ask(std::move(text)); }

void KeepingThread::forgetKeptGame() const { ask(Forget{}); }

void KeepingThread::ask(Request request) const {
    {
        const std::lock_guard lock(mutex_);
        next_.emplace(std::move(request));
    }
    changed_.notify_all();
}

void KeepingThread::finishKeeping() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !next_ && !busy_; });
}

// The storage says why its last keeping failed; that is the last one done here.
std::optional<std::string> KeepingThread::keepingFailure() const { return storage_.keepingFailure(); }

void KeepingThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_; });
        // A request still in the slot when stopping is set is run before the thread returns.
        if (!next_) return;  // stopping, with nothing left to do
        Request request = std::move(*next_);
        next_.reset();
        busy_ = true;
        lock.unlock();
        if (auto* text = std::get_if<KeptGameText>(&request))
            storage_.keepGame(std::move(*text));
        else
            storage_.forgetKeptGame();
        lock.lock();
        busy_ = false;
        // Wakes finishKeeping's waiters, which check the slot and busy_ again.
        changed_.notify_all();
    }
}

}  // namespace delovar::qt
