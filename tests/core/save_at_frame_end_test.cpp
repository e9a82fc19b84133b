#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/save_file_format.hpp"
#include "core/settings.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/script.hpp"
#include "support/engine_fixture.hpp"
#include "support/file_watch.hpp"
#include "support/temp_folder.hpp"

// Saves asked for during a frame are handed to the save writer once, at the frame's end, with
// what the record held at the last of them; outside a frame a save is written at once.

namespace {

// Runs what the test gives it in its next frame tick.
class OneTick : public platform::Cloneable<OneTick, platform::Script> {
public:
    void Update() override {
        if (!todo) return;
        auto work = std::move(todo);
        todo = nullptr;
        work();
    }
    const char* TypeName() const override { return "OneTick"; }
    std::function<void()> todo;
};

class SaveAtFrameEnd : public EngineTest {
protected:
    void SetUp() override {
        platform::SetLogToStderr(false);
        platform::SetPersistentDataPath(folder.path());
        Load([](platform::Scene& s) { s.Create("Ticker").Add<OneTick>(); });
        RunFrames(1);
    }
    // The frame in which the script runs work; returns how often the save file was replaced
    // by what it saved, as seen on the disk once the writer is done.
    int FrameDoing(std::function<void()> work) {
        Object("Ticker").Get<OneTick>()->todo = std::move(work);
        watch.Take();
        engine.Frame(kFrame);
        GameDataHelper::FlushSaves();
        return watch.Take();
    }
    std::int32_t CoinsInFile() {
        auto file = platform::ReadWholeFile(GameDataHelper::GetFilePath(), 1 << 20);
        auto decoded = save_file::Decode(file.bytes);
        EXPECT_TRUE(decoded.record.has_value()) << decoded.error;
        return decoded.record ? decoded.record->UserValue : -1;
    }
    static void SaveCoins(std::int32_t coins) {
        GameSaveData::Instance->UserValue = coins;
        GameDataHelper::SaveProgess();
    }

    support::FileReplacements watch{folder.path(), "GameDataFile.bin"};
};

TEST_F(SaveAtFrameEnd, SavesOfOneFrameAreOneWriteOfTheLastSavedRecord) {
    ASSERT_TRUE(watch.watching());
    const int writes = FrameDoing([] {
        SaveCoins(110);
        SaveCoins(120);
        SaveCoins(130);
        GameSaveData::Instance->UserValue = 999;  // changed after the last save: not saved
        // Nothing on the disk yet: the frame is still running.
        EXPECT_FALSE(platform::FileExists(GameDataHelper::GetFilePath()));
    });
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(CoinsInFile(), 130);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 999);
    EXPECT_EQ(FrameDoing([] {}), 0);  // and nothing is written again later
}

// A load or delete in the same frame meets the file as it would after the save before it.
TEST_F(SaveAtFrameEnd, ALoadOrDeleteAfterASaveInTheSameFrameSeesTheSave) {
    FrameDoing([] {
        SaveCoins(140);
        GameSaveData::Instance->UserValue = 1;
        GameDataHelper::LoadProgress();
        EXPECT_EQ(GameSaveData::Instance->UserValue, 140);
    });
    EXPECT_EQ(CoinsInFile(), 140);

    FrameDoing([] {
        SaveCoins(150);
        GameDataHelper::DeleteGameProgress();
    });
    EXPECT_FALSE(platform::FileExists(GameDataHelper::GetFilePath()));
}

TEST_F(SaveAtFrameEnd, ASaveOutsideAFrameIsWrittenAtOnce) {
    SaveCoins(160);
    EXPECT_EQ(watch.Take(), 1);
    EXPECT_EQ(CoinsInFile(), 160);
}

// A frame that saves the progress and the settings waits on the disk for neither: the writer
// writes both at its end, each once with the frame's last change.
TEST_F(SaveAtFrameEnd, ASavingFrameHandsProgressAndSettingsToTheWriter) {
    auto setMinutes = [](int minutes) {
        parents::CurrentSettings().dailyMinutes = minutes;
        parents::SaveCurrentSettings();
    };
    const std::string settings = parents::SettingsFilePath();
    const std::uint64_t syncs = platform::FileSyncCount();
    const std::uint64_t changes = platform::FileChangeCount();
    std::uint64_t framesSyncs = 0;
    Object("Ticker").Get<OneTick>()->todo = [&] {
        setMinutes(15);
        SaveCoins(170);
        setMinutes(30);
    };
    const std::uint64_t ownSyncs = platform::FileSyncCountOfThisThread();
    engine.Frame(kFrame);
    framesSyncs = platform::FileSyncCountOfThisThread() - ownSyncs;
    GameDataHelper::FlushSaves();
    EXPECT_EQ(framesSyncs, 0u);
    EXPECT_EQ(platform::FileSyncCount() - syncs, 4u) << "two for each file, on the writer";
    EXPECT_EQ(platform::FileChangeCount() - changes, 2u);
    EXPECT_EQ(CoinsInFile(), 170);
    EXPECT_EQ(parents::LoadSettingsFile(settings).dailyMinutes, 30);

    // A frame that saves nothing hands over nothing.
    const std::uint64_t after = platform::FileChangeCount();
    FrameDoing([] {});
    EXPECT_EQ(platform::FileChangeCount(), after);
}

// The game ending right after a frame that saved: once its engine is gone, the writer is
// flushed (as the program does last) and both files hold what the frame saved.
TEST_F(SaveAtFrameEnd, SettingsStillWaitingAreWrittenWhenTheGameEnds) {
    {
        platform::Engine game;
        game.RegisterScene("T", [](platform::Scene& s) { s.Create("Ticker").Add<OneTick>(); });
        game.LoadSceneNow("T");
        game.Frame(kFrame);
        game.ForEachObject([](platform::GameObject& o) {
            if (auto* tick = o.Get<OneTick>())
                tick->todo = [] {
                    SaveCoins(180);
                    parents::CurrentSettings().dailyMinutes = 45;
                    parents::SaveCurrentSettings();
                };
        });
        game.Frame(kFrame);
    }
    GameDataHelper::FlushSaves();
    EXPECT_EQ(CoinsInFile(), 180);
    EXPECT_EQ(parents::LoadSettingsFile(parents::SettingsFilePath()).dailyMinutes, 45);
}

}  // namespace
