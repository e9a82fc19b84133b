// Two windows of the game on one data folder: the second finds the folder taken, says so on
// screen and in the log, and never writes there; the window that holds the folder is the only
// one that clears away leftover temporaries.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/save_file_format.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "scenes/scene_registry.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

namespace {

namespace fs = std::filesystem;

// The other window: a lock on the folder's lock file through a descriptor of its own, as a
// second process has.
class OtherWindow {
public:
    explicit OtherWindow(const std::string& folder)
        : fd_(::open((folder + "/" + platform::kLockFileName).c_str(), O_RDWR | O_CREAT, 0644)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherWindow() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

std::set<std::string> Contents(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class TwoWindows : public ::testing::Test {
protected:
    TwoWindows() { platform::SetLogToStderr(false); }
    ~TwoWindows() override { platform::LetGoOfDataFolder(); }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(game.dataFolder() + "/" + name, std::ios::binary) << text;
    }

    GameDriver game;
    platform::LogCapture log;
};

TEST_F(TwoWindows, TheSecondWindowSaysSoAndPlaysWithoutWritingTheFolder) {
    const GameSaveData played = [] {
        GameSaveData p;
        p.UserValue = 450;
        p.unlockLevel1 = 4;
        return p;
    }();
    const auto bytes = save_file::Encode(played);
    WriteFile("GameDataFile.bin", std::string(bytes.begin(), bytes.end()));
    // The other window is in the middle of a save.
    WriteFile("GameDataFile.bin.tmp-Ab3dE9", "half a save");
    OtherWindow other(game.dataFolder());
    const std::set<std::string> before = Contents(game.dataFolder());

    StartFreshGame(game.engine(), "CashierCounter");
    game.RunFrames(1);
    ASSERT_EQ(game.engine().sceneName(), "AlreadyOpen");
    EXPECT_TRUE(game.IsShown("TwoWindows"));
    EXPECT_EQ(game.Label("AlreadyOpenPlate/AlreadyOpenText"),
              "Tiny Till is already open in another window");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].find("already open in another window"), std::string::npos)
        << log.Lines()[0];

    // The child plays anyway: a whole level, from the progress the folder holds, never saved.
    ASSERT_TRUE(game.Tap("PlayAnyway"));
    game.RunFrames(1);
    ASSERT_EQ(game.engine().sceneName(), "CashierCounter");
    EXPECT_EQ(GameSaveData::Instance->UserValue, 450);
    BotPlay play(game);
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 400))
        << "stuck after '" << play.bot().lastRule() << "'";
    EXPECT_GT(GameSaveData::Instance->unlockLevel, played.unlockLevel) << "the level counted";

    EXPECT_EQ(Contents(game.dataFolder()), before);
    EXPECT_EQ(*game.SavedProgress(), played);
}

TEST_F(TwoWindows, TheScreenGoesOnByItselfOnceTheOtherWindowCloses) {
    WriteFile("GameDataFile.bin.tmp-Ab3dE9", "left by a killed run");
    OtherWindow other(game.dataFolder());
    StartFreshGame(game.engine(), "Menu");
    game.RunSeconds(3);
    ASSERT_EQ(game.engine().sceneName(), "AlreadyOpen") << "still taken";

    other.Close();
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().sceneName() == "Menu"; }, 3));
    // Now this window holds the folder: it saves, and clears away what a killed run left.
    GameDataHelper::SaveProgess();
    game.RunFrames(1);
    EXPECT_TRUE(game.SavedProgress().has_value());
    EXPECT_FALSE(fs::exists(game.dataFolder() + "/GameDataFile.bin.tmp-Ab3dE9"));
}

}  // namespace
