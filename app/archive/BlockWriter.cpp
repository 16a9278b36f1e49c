/*
 * Runs a TBlockWriter. Start launches one thread for the target's open and another for the write
 * loop, and they share the mutex, the job queue and the ticket counters. Write and Finish queue
 * jobs under the lock and return a ticket, which is the running count of queued jobs. Run writes
 * the jobs front to back and raises done_, so WaitFor and Written compare done_ with a ticket. The
 * first error is kept once, and later jobs are only counted. Without a thread, Finish opens and
 * writes on the calling thread.
 */
#include "app/archive/BlockWriter.h"

#include <limits>

namespace quillon {

TBlockWriter::TBlockWriter(std::function<cl::TStream&()> openTarget, std::function<void()> closeTarget)
    : openTarget_(std::move(openTarget)), closeTarget_(std::move(closeTarget)) {}

TBlockWriter::~TBlockWriter() { Stop(); }

void TBlockWriter::Start(std::function<bool()> help) {
    // A second Start is ignored, and any help passed to it is dropped.
    if (thread_.joinable()) return;
    help_ = std::move(help);
    opener_ = std::thread([this] { Open(); });
    thread_ = std::thread([this] { Run(); });
}

void TBlockWriter::Nudge() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++nudges_;
    }
    changed_.notify_all();
}

uint64_t TBlockWriter::Write(const uint8_t* bytes, size_t count) { return Queue(bytes, count, false); }

uint64_t TBlockWriter::Queue(const uint8_t* bytes, size_t count, bool last) {
    Start();
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({bytes, count, last});
    changed_.notify_all();
    // Tickets count from 1, so WaitFor(0) returns at once because done_ starts at 0.
    return ++queued_;
}

void TBlockWriter::WaitFor(uint64_t ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_ >= ticket || error_; });
    if (error_) std::rethrow_exception(error_);
}

bool TBlockWriter::Written(uint64_t ticket) {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_ >= ticket;
}

void TBlockWriter::Finish(const uint8_t* bytes, size_t count) {
    if (thread_.joinable()) {
        WaitFor(Queue(bytes, count, true));
        return;
    }
    // No thread has run here, so opened_ is only touched on this thread.
    if (!opened_) Open();
    if (error_) std::rethrow_exception(error_);
    target_->WriteBuffer(bytes, count);
    if (closeTarget_) closeTarget_();
}

void TBlockWriter::Stop() {
    // On either path the target's open has run by the time Stop returns, and callers rely on that.
    if (!thread_.joinable()) {
        if (!opened_) Open();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    // The writer thread may return on stopping_ while the open still runs; this join waits for the
    // open too.
    opener_.join();
}

std::exception_ptr TBlockWriter::Error() {
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

void TBlockWriter::Open() {
    std::exception_ptr error;
    try {
        target_ = &openTarget_();
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        opened_ = true;
        if (!error_) error_ = error;
    }
    changed_.notify_all();
}

void TBlockWriter::Run() {
    try {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (stopping_) return;
            // Jobs wait until the open has run, since target_ is set only then.
            if (!opened_ || jobs_.empty()) {
                // Taken before help runs, so a Nudge during help makes the wait below return at
                // once.
                const uint64_t seen = nudges_;
                if (help_) {
                    lock.unlock();
                    const bool helped = help_();
                    lock.lock();
                    if (helped) continue;
                }
                changed_.wait(lock, [&] { return stopping_ || (opened_ && !jobs_.empty()) || nudges_ != seen; });
                continue;
            }
            const TJob job = jobs_.front();
            // After an error the job is still popped and counted, so waiters get the error instead
            // of waiting forever.
            if (!error_) {
                lock.unlock();
                std::exception_ptr error;
                try {
                    target_->WriteBuffer(job.Bytes, job.Count);
                    if (job.Last && closeTarget_) closeTarget_();
                } catch (...) {
                    error = std::current_exception();
                }
                lock.lock();
                if (!error_) error_ = error;
            }
            jobs_.pop_front();
            ++done_;
            changed_.notify_all();
        }
    } catch (...) {
        // Only the locking itself can get here; let every waiter go with the error.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!error_) error_ = std::current_exception();
        // The largest ticket value passes every ticket, so every WaitFor and Written returns from
        // now on.
        done_ = std::numeric_limits<uint64_t>::max();
        changed_.notify_all();
    }
}

}  // namespace quillon
