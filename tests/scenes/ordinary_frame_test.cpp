#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/backends/headless_backend.hpp"
#include "core/game_data_helper.hpp"
#include "core/settings.hpp"
#include "parents/profiles.hpp"
#include "platform/draw_list.hpp"
#include "platform/files.hpp"
#include "support/allocation_count.hpp"
#include "support/bot_play.hpp"
#include "support/file_watch.hpp"
#include "support/game_driver.hpp"

// What a frame of every scene costs, counted rather than timed: an ordinary frame asks the
// heap for next to nothing, and no frame writes the save file more than once.

namespace {

constexpr std::uint64_t kAllocationsPerOrdinaryFrame = 20;

struct SceneStart {
    const char* scene;
    int category;  // the level's category for a till scene, 0 for the others
};

void PrintTo(const SceneStart& s, std::ostream* out) {
    *out << s.scene;
}

class OrdinaryFrame : public ::testing::TestWithParam<SceneStart> {};

// Once a scene has settled (its customer come in, its dialogs up), a frame of it, with its
// tweens, pulses and timed steps running, and drawn as a window draws it, makes at most a
// handful of heap allocations.
TEST_P(OrdinaryFrame, AllocatesAtMostAHandful) {
    if (GetParam().category) ChooseLevel(GetParam().category, 1, 2);
    GameDriver game;
    auto screen = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    ASSERT_TRUE(screen);
    platform::DrawList list;
    auto drawnFrame = [&] {
        game.RunFrames(1);
        platform::BuildDrawList(game.engine(), list);
        screen->Render(list);
    };
    game.Load(GetParam().scene);
    game.RunSeconds(4);
    for (int frame = 0; frame < 3; ++frame) drawnFrame();  // every picture and line made
    std::uint64_t most = 0;
    int ordinary = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::uint64_t before = support::AllocationCount();
        const long pictures = screen->picturesMade();
        drawnFrame();
        // A picture seen at a new size is made once in the run: that frame is no ordinary one.
        if (screen->picturesMade() != pictures) continue;
        ++ordinary;
        most = std::max(most, support::AllocationCount() - before);
    }
    EXPECT_LE(most, kAllocationsPerOrdinaryFrame);
    EXPECT_GE(ordinary, 50);
    EXPECT_FALSE(list.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, OrdinaryFrame,
                         ::testing::Values(SceneStart{"Menu", 0}, SceneStart{"SelectMenuType", 0},
                                           SceneStart{"CashierCounter", 1},
                                           SceneStart{"Category2", 2}, SceneStart{"Category3", 3},
                                           SceneStart{"MyScene", 0}, SceneStart{"Sample", 0}),
                         [](const auto& info) { return std::string(info.param.scene); });

class SavesOfALevel : public ::testing::TestWithParam<SceneStart> {};

// A whole level played: every frame that saves hands the save file over once, the level's last
// frame too, and waits on the disk not at all (the writer does that, on its own thread). The
// save file then holds the progress the game shows, and the settings file the level counted.
TEST_P(SavesOfALevel, AreOneWriteAFrameAtMost) {
    ChooseLevel(GetParam().category, 1, 2);
    GameDriver game;
    support::FileReplacements saves(game.dataFolder(), "GameDataFile.bin");
    ASSERT_TRUE(saves.watching());
    game.Load(GetParam().scene);
    saves.Take();  // the start of the scene, outside any frame of play
    const int levelsBefore = parents::CurrentProfile().levelsPlayed;
    BotPlay play(game);
    int most = 0, savingFrames = 0;
    std::uint64_t waits = platform::FileSyncCountOfThisThread(), mostWaits = 0;
    auto countFrame = [&] {
        mostWaits = std::max(mostWaits, platform::FileSyncCountOfThisThread() - waits);
        GameDataHelper::FlushSaves();  // what the frame handed over, on the disk
        const int written = saves.Take();
        most = std::max(most, written);
        savingFrames += written > 0;
        waits = platform::FileSyncCountOfThisThread();
    };
    ASSERT_TRUE(play.Until(
        [&] {
            countFrame();
            return game.IsShown("WinDialog");
        },
        400));
    for (int frame = 0; frame < 3; ++frame) {
        game.RunFrames(1);
        countFrame();
    }
    EXPECT_EQ(most, 1);
    EXPECT_GE(savingFrames, 1);
    EXPECT_EQ(mostWaits, 0u);
    const parents::Settings settings = parents::LoadSettingsFile(parents::SettingsFilePath());
    EXPECT_EQ(settings.profiles.at(settings.currentProfile).levelsPlayed, levelsBefore + 1);
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserValue, GameSaveData::Instance->UserValue);
    EXPECT_EQ(*saved, *GameSaveData::Instance);
}

INSTANTIATE_TEST_SUITE_P(TillScenes, SavesOfALevel,
                         ::testing::Values(SceneStart{"CashierCounter", 1},
                                           SceneStart{"Category2", 2}, SceneStart{"Category3", 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
