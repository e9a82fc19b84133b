#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Writes the game's files (the progress, the settings) on a thread of its own, so that a frame
// that saves (the one that opens the win dialog) never waits for the disk. The writes of a file
// are done in the order they were handed over; one handed over while an earlier one of the same
// file still waits takes its place, so only the last content is written. How a file is written (a
// temporary, flushed, renamed over, the folder flushed, the old file kept one step back) is the
// write's own.
//
// Where there are no threads (the browser build), each write is done at once.
class SaveWriter {
public:
    using Write = std::function<void()>;

    SaveWriter() = default;
    // Writes what still waits, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The one the game's files go through.
    static SaveWriter& Files();

    // Hands over a write of the file at path (the write holds its own copy of the content).
    void Submit(const std::string& path, Write write);
    // Returns once every write handed over is done (on the disk, or failed as the write tells).
    void Flush();
    // Whether a write of the file at path waits or is under way.
    bool Writing(const std::string& path) const;
    // How many writes were handed over, and how many of them a later one replaced undone.
    long submitted() const;
    long replaced() const;
    // How many Flush calls found a write not yet done, and so waited for the disk.
    long waitedFlushes() const;

private:
    struct Job {
        std::string path;
        Write write;
    };
    std::string writingPath_;  // of the write under way
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job waits, or the writer is to stop
    std::condition_variable idle_;  // the writer has nothing left
    std::deque<Job> jobs_;
    bool writing_ = false;
    bool stopping_ = false;
    long submitted_ = 0;
    long replaced_ = 0;
    long waitedFlushes_ = 0;
    std::thread thread_;  // started by the first write
};
