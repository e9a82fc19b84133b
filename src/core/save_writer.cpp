#include "core/save_writer.hpp"

#include <algorithm>
#include <utility>

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

SaveWriter& SaveWriter::Files() {
    static SaveWriter writer;
    return writer;
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(const std::string& path, Write write) {
    if (!kThreads) {
        ++submitted_;
        write();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++submitted_;
        // A waiting write of the same file is not done yet: this one takes its place.
        auto waiting = std::find_if(jobs_.begin(), jobs_.end(),
                                    [&](const Job& job) { return job.path == path; });
        if (waiting != jobs_.end()) {
            waiting->write = std::move(write);
            ++replaced_;
        } else {
            jobs_.push_back({path, std::move(write)});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    if (!jobs_.empty() || writing_) ++waitedFlushes_;
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

bool SaveWriter::Writing(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (writing_ && writingPath_ == path) return true;
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [&](const Job& job) { return job.path == path; });
}

long SaveWriter::submitted() const {
    std::lock_guard lock(mutex_);
    return submitted_;
}

long SaveWriter::waitedFlushes() const {
    std::lock_guard lock(mutex_);
    return waitedFlushes_;
}

long SaveWriter::replaced() const {
    std::lock_guard lock(mutex_);
    return replaced_;
}

// Takes the oldest write, does it with the lock let go (a new save may come meanwhile), and
// so on until none is left; ends once told to stop with nothing left.
void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        writingPath_ = job.path;
        lock.unlock();
        job.write();
        job.write = nullptr;  // its copy of the content goes before the lock is taken
        lock.lock();
        writing_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}
