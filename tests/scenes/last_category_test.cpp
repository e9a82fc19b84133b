#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/save_file_format.hpp"
#include "core/settings.hpp"
#include "parents/profiles.hpp"
#include "scenes/game_reset.hpp"
#include "support/game_driver.hpp"
#include "support/gate_hands.hpp"

// The selection opens on the level list of the category the child played last, also when the
// game starts again; a category locked since (the progress cleared) gives way to the highest
// one open.

namespace {

std::string LevelList(int category) {
    return "FreamAll/LevelSelectionScene" + std::to_string(category);
}

class LastCategory : public ::testing::Test {
protected:
    LastCategory() {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~LastCategory() override {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void WriteProgress(const GameSaveData& progress) {
        const auto bytes = save_file::Encode(progress);
        std::ofstream(folder_ / "GameDataFile.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    // Closes the game and starts it again on the same data folder, as a new process would.
    void Start() {
        game.reset();
        ResetGameState();
        parents::ResetProfileChoice();
        game.emplace(folder_.string());
    }
    bool OnScene(const char* name) { return game->engine().sceneName() == name; }

    // Main menu, "Play", and the level list the selection opens on (0: none within a second).
    int OpenedList() {
        game->Load("Menu");
        EXPECT_TRUE(game->Tap("PlayBtn"));
        EXPECT_TRUE(game->RunUntil([&] { return OnScene("SelectMenuType"); }, 1));
        game->RunFrames(1);
        int shown = 0;
        for (int category = 1; category <= 3; ++category)
            if (game->IsShown(LevelList(category))) shown = shown == 0 ? category : -1;
        return shown;
    }

    void PlayLevelOne(int category) {
        ASSERT_TRUE(game->Tap("BackToCategories"));
        ASSERT_TRUE(game->Tap("buttons" + std::to_string(category)));
        ASSERT_TRUE(game->RunUntil([&] { return game->IsShown(LevelList(category)); }, 1));
        ASSERT_TRUE(game->Tap(LevelList(category) + "/levelButtons1"));
        const char* scenes[] = {"", "CashierCounter", "Category2", "Category3"};
        ASSERT_TRUE(game->RunUntil([&] { return OnScene(scenes[category]); }, 3));
    }

    void ClearProgressInTheParentsCorner() {
        game->Load("Menu");
        ASSERT_TRUE(game->Tap("ParentsBtn"));
        game->RunFrames(1);
        ASSERT_TRUE(gate_hands::PassGate(game->engine()));
        game->RunFrames(1);
        ASSERT_TRUE(OnScene("ParentsCorner"));
        ASSERT_TRUE(game->Tap("CornerPlates/ClearChild"));
        ASSERT_TRUE(game->Tap("ConfirmClear"));
    }

    std::optional<GameDriver> game;

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("tinytill-lastcategory-" + std::to_string(::getpid()));
};

TEST_F(LastCategory, IsKeptAcrossARestartAndGivesWayToALock) {
    GameSaveData progress;
    progress.LockMainButtons = 3;
    progress.unlockLevel1 = progress.unlockLevel2 = progress.unlockLevel3 = 3;
    WriteProgress(progress);
    Start();
    EXPECT_EQ(OpenedList(), 3) << "nothing played yet: the highest category open";
    const std::size_t saveBytes = game->SaveFile().size();
    PlayLevelOne(2);
    EXPECT_EQ(game->SaveFile().size(), saveBytes) << "the save file keeps its layout";

    Start();
    EXPECT_EQ(OpenedList(), 2) << "the shop's list, played before the restart";
    EXPECT_EQ(parents::CurrentProfile().lastCategory, 2);

    // Cleared, only category 1 is open; the stored shop is locked and never opened.
    ClearProgressInTheParentsCorner();
    Start();
    EXPECT_EQ(OpenedList(), 1);
    ASSERT_TRUE(game->Tap("BackToCategories"));
    EXPECT_TRUE(game->IsShown("unbuttons2")) << "the shop's card shows its lock";
}

// The third category is remembered as the others are: after the first, the list opens on it.
TEST_F(LastCategory, TheThirdIsRememberedAsTheOthers) {
    GameSaveData progress;
    progress.LockMainButtons = 3;
    progress.unlockLevel1 = progress.unlockLevel2 = progress.unlockLevel3 = 3;
    WriteProgress(progress);
    Start();
    ASSERT_EQ(OpenedList(), 3);
    PlayLevelOne(1);
    Start();
    ASSERT_EQ(OpenedList(), 1);
    PlayLevelOne(3);
    Start();
    EXPECT_EQ(OpenedList(), 3);
    EXPECT_EQ(parents::CurrentProfile().lastCategory, 3);
}

}  // namespace
