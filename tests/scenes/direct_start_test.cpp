/*
 * Plays a level to its win dialog with the bot in counter scenes opened without the menus, then
 * checks which category and which child's save file got the result. SetUpDirectStart picks the
 * category and level before the test loads the scene, while the test of the second child hands
 * engine, scene and level to StartFreshGame and loads nothing itself. The remaining tests need no
 * bot: they cover the labels of a chosen level, a scene that is no counter, and the range of the
 * level flag. The choice lives in the GameManager singleton, not in the driver.
 */
#include "scenes/direct_start.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "core/save_writer.hpp"
#include "core/settings.hpp"
#include "parents/game_settings.hpp"
#include "platform/data_folder_lock.hpp"
#include "scenes/scene_registry.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// A counter scene started straight from the command line plays the category it belongs to, as
// if chosen in the selection, and its result is saved under that category.

namespace {

struct DirectScene {
    const char* scene;
    int category;
};

class DirectStart : public ::testing::TestWithParam<DirectScene> {};

TEST_P(DirectStart, TheResultIsSavedUnderTheScenesCategory) {
    const DirectScene c = GetParam();
    GameDriver game;
    // Comes before Load, so the scene already finds its category and level when it starts.
    SetUpDirectStart(c.scene, 2);
    game.Load(c.scene);
    BotPlay play(game);
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 400))
        << "stuck after '" << play.bot().lastRule() << "'";

    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    // The vectors count levels from 0, so level 2, the one played, is at index 1. For Category2
    // just saveStarsValue2[1] may be above 0; stars in either other list mean the win went to the
    // wrong category.
    const std::vector<std::int32_t>* stars[] = {&saved->saveStarsValue1, &saved->saveStarsValue2,
                                                &saved->saveStarsValue3};
    for (int category = 1; category <= 3; ++category)
        EXPECT_EQ((*stars[category - 1])[1] > 0, category == c.category) << category;
    // currentLevel holds the category here, not the level: 3 for Category3, though level 2 was
    // played.
    EXPECT_EQ(GameManager::Instance().currentLevel, c.category);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStart,
                         ::testing::Values(DirectScene{"CashierCounter", 1},
                                           DirectScene{"Category2", 2},
                                           DirectScene{"Category3", 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Started straight into a counter scene, the game plays as the child the settings name, into
// that child's own file.
TEST(DirectStartChild, PlaysAsTheCurrentChild) {
    GameDriver game;
    parents::Settings settings = parents::DefaultSettings();
    settings.profiles.push_back({"", "apple", "child2", 0, {}, 0});
    // Counts from 0, so 1 means the child added above, behind the default one.
    settings.currentProfile = 1;
    ASSERT_TRUE(parents::SaveSettingsFile(game.dataFolder() + "/settings.json", settings));

    StartFreshGame(game.engine(), "CashierCounter", 2);
    BotPlay play(game);
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 400))
        << "stuck after '" << play.bot().lastRule() << "'";

    // Without this wait the next check could pass just because no file had been written yet, and
    // the read of child2's file could come too early.
    SaveWriter::Files().Flush();  // the saves are written off the frame
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() + "/GameDataFile.bin"))
        << "the first child's file is not touched";
    const auto bytes = [&] {
        std::ifstream in(game.dataFolder() + "/child2/GameDataFile.bin", std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    const auto saved = save_file::Decode(bytes).record;
    ASSERT_TRUE(saved.has_value());
    EXPECT_GT(saved->saveStarsValue1[1], 0);
    platform::LetGoOfDataFolder();
}

TEST(DirectStartLevel, TheCounterShowsTheLevelAndItsCustomers) {
    GameDriver game;
    SetUpDirectStart("Category3", 7);
    game.Load("Category3");
    EXPECT_EQ(game.Label("LevelNoText"), "7");
    EXPECT_EQ(game.Label("CustomersTargetText"), std::to_string(GameSettings::CustomerLevel7));
}

TEST(DirectStartLevel, OtherScenesAreLeftAlone) {
    // A category chosen beforehand makes a change visible: it must still be 2 after the call for a
    // scene that is no counter.
    GameManager::Instance().ChooseCategory(2);
    SetUpDirectStart("Menu", 3);
    EXPECT_EQ(GameManager::Instance().currentLevel, 2);
}

struct LevelFlag {
    std::vector<std::string> args;
    int level;  // 0: a usage error
};

TEST(DirectStartLevel, TheLevelFlagTakesOneToTen) {
    const LevelFlag cases[] = {
        {{}, 1},
        {{"--level", "4"}, 4},
        {{"--level", "10"}, 10},
        {{"--level", "0"}, 0},
        {{"--level", "11"}, 0},
        {{"--level", "two"}, 0},
    };
    for (const LevelFlag& c : cases) {
        std::vector<std::string> words = {"tinytill"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        // Filled once words has its final size, since the pointers lead into its strings and
        // growing it could move them. For "--level 4" the count passed is 3, program name
        // included.
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        const app::ParsedCommandLine parsed =
            app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        // The flag's value is the third word; the case without a flag has just the program name.
        SCOPED_TRACE(words.size() > 2 ? words[2] : "none");
        if (c.level == 0) {
            EXPECT_TRUE(parsed.exitCode.has_value());
        } else {
            EXPECT_FALSE(parsed.exitCode.has_value());
            EXPECT_EQ(parsed.options.level, c.level);
        }
    }
}

}  // namespace
