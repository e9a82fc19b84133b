#include "core/save_writer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/bot/till_bot.hpp"
#include "core/game_data_helper.hpp"
#include "platform/files.hpp"
#include "support/game_driver.hpp"

namespace {

// What the writer did, in order, from any thread.
class WrittenList {
public:
    SaveWriter::Write Note(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex_);
            done_.push_back(what);
        };
    }
    std::vector<std::string> done() {
        std::lock_guard lock(mutex_);
        return done_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> done_;
};

// While the first write of a file is under way, later ones of the same file wait and only the
// last is written; the other file's writes keep their own order; Flush returns once all is done.
TEST(SaveWriter, WritesEachFileInOrderAndTheLastWaitingWriteWins) {
    WrittenList written;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    SaveWriter writer;
    writer.Submit("progress", [&] {
        started.set_value();
        released.wait();
        written.Note("progress 1")();
    });
    started.get_future().wait();
    writer.Submit("progress", written.Note("progress 2"));
    writer.Submit("settings", written.Note("settings 1"));
    writer.Submit("progress", written.Note("progress 3"));
    writer.Submit("settings", written.Note("settings 2"));
    EXPECT_TRUE(written.done().empty()) << "nothing is done while the disk is busy";
    release.set_value();
    writer.Flush();
    EXPECT_EQ(written.done(), (std::vector<std::string>{"progress 1", "progress 3", "settings 2"}));
    EXPECT_EQ(writer.submitted(), 5);
    EXPECT_EQ(writer.replaced(), 2);

    writer.Submit("progress", written.Note("progress 4"));
    writer.Flush();
    EXPECT_EQ(written.done().back(), "progress 4");
}

// A writer that ends does what still waits first.
TEST(SaveWriter, EndingWritesWhatWaits) {
    WrittenList written;
    {
        SaveWriter writer;
        writer.Submit("progress", written.Note("progress"));
        writer.Submit("settings", written.Note("settings"));
    }
    EXPECT_EQ(written.done(), (std::vector<std::string>{"progress", "settings"}));
}

// The disk made slow: every flush to it takes 200 ms, and notes on which thread it ran.
class SlowDisk {
public:
    SlowDisk() : game_(std::this_thread::get_id()) {
        platform::SetSyncStallForTests([this] {
            if (std::this_thread::get_id() == game_) ++onTheGamesThread;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ++finished;
        });
    }
    ~SlowDisk() { platform::SetSyncStallForTests(nullptr); }

    std::atomic<int> onTheGamesThread = 0;
    std::atomic<int> finished = 0;

private:
    std::thread::id game_;
};

// A level played by the bot on a disk whose every flush takes 200 ms: no frame flushes the
// disk itself nor waits for the writer (a new customer reads the progress as it was last
// saved), and the frame that opens the win dialog returns before its save's slow flushes are
// done; once the writer is flushed, the file holds the won level.
TEST(SaveWriter, NoFrameWaitsForASlowDisk) {
    ChooseLevel(1, 1, 2);
    GameDriver game;
    game.Load("CashierCounter");
    TillBot::Attach(game.engine());
    GameDataHelper::FlushSaves();  // the file the scene made at its start
    SlowDisk disk;
    const long waitedBefore = SaveWriter::Files().waitedFlushes();
    const long savesBefore = SaveWriter::Files().submitted();
    int finishedAtTheWin = -1;
    for (int frame = 0; frame < 60 * 150 && finishedAtTheWin < 0; ++frame) {
        game.RunFrames(1);
        if (game.IsShown("WinDialog")) finishedAtTheWin = disk.finished;
    }
    ASSERT_GE(finishedAtTheWin, 0) << "the level was not won";
    EXPECT_EQ(disk.onTheGamesThread, 0) << "flushes made by the frames themselves";
    EXPECT_EQ(SaveWriter::Files().waitedFlushes(), waitedBefore) << "frames that waited";
    EXPECT_GT(SaveWriter::Files().submitted(), savesBefore + 2);
    game.RunFrames(60);  // the dialog's first second
    EXPECT_EQ(SaveWriter::Files().waitedFlushes(), waitedBefore) << "frames that waited";
    GameDataHelper::FlushSaves();
    EXPECT_GT(disk.finished, finishedAtTheWin) << "the win's save was written after its frame";
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->unlockLevel1, 2);
    EXPECT_EQ(*saved, *GameSaveData::Instance);
}

}  // namespace
