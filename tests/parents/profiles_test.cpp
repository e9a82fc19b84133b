/*
 * Runs the children's profiles against real files in a temporary data folder: adding, choosing,
 * clearing, undoing and removing. Each test writes save files by hand or through the game, calls
 * the parents functions, then compares bytes on disk with the progress held in
 * GameSaveData::Instance, because both have to agree after a change of child. Settings, profile
 * choice and save path live in the process and outlast a test, so the fixture resets them before
 * and after each one. The same reset in the middle of a test plays a restart of the game, after
 * which only what reached the disk is left.
 */
#include "parents/profiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "parents/progress_clearing.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives no bytes, so a missing save shows up as a failed comparison.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are on disk
// before the next line runs. Folders are not made here; a test writing into "child2" creates it
// first.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Fields not set here keep their new-game values, so two calls with the same numbers encode to the
// same bytes.
GameSaveData Played(int coins, int level2) {
    GameSaveData progress;
    progress.UserValue = coins;
    progress.unlockLevel2 = level2;
    progress.saveStarsValue2[0] = 3;
    return progress;
}

// A fresh start of the game on a data folder of its own.
class Profiles : public ::testing::Test {
protected:
    // The members exist before this body runs, so the folder is there when its path is handed
    // over. The path is set before the reset so that whatever is read next comes from it.
    Profiles() {
        platform::SetLogToStderr(false);
        platform::SetPersistentDataPath(folder.path());
        Restart();
    }
    ~Profiles() override {
        Restart();
        platform::SetPersistentDataPath("");
    }
    // Drops only what the process remembers and touches no file. The next call that needs the
    // settings has to read them from the data folder again.
    void Restart() {
        parents::ResetCurrentSettings();
        parents::ResetProfileChoice();
        GameDataHelper::filePath.clear();
        GameSaveData::Instance = std::make_shared<GameSaveData>();
    }
    std::string FirstSave() const { return folder / "GameDataFile.bin"; }

    TempFolder folder;
    platform::LogCapture log;
};

TEST_F(Profiles, TodaysSingleSaveBecomesTheFirstChildUntouched) {
    const Bytes today = save_file::Encode(Played(450, 3));
    WriteBytes(FirstSave(), today);
    // Equal bytes alone would not tell an untouched file from one rewritten with the same content,
    // so the time is compared too.
    const auto written = std::filesystem::last_write_time(FirstSave());

    EXPECT_FALSE(parents::ChildMustChoose());
    parents::UseProfile(0);
    EXPECT_EQ(*GameSaveData::Instance, Played(450, 3));
    EXPECT_EQ(ReadBytes(FirstSave()), today);
    EXPECT_EQ(std::filesystem::last_write_time(FirstSave()), written);
    ASSERT_EQ(parents::CurrentSettings().profiles.size(), 1u);
    EXPECT_EQ(parents::ProfileName(parents::CurrentProfile()), "Fox");
}

TEST_F(Profiles, EachChildKeepsTheirOwnFileInTodaysLayout) {
    WriteBytes(FirstSave(), save_file::Encode(Played(450, 3)));
    parents::UseProfile(0);
    const std::optional<int> second = parents::AddProfile();
    // The result is the new child's index, not their number: index 1 goes with folder "child2".
    ASSERT_EQ(second, 1);

    parents::UseProfile(*second);
    // A new child starts a new game in a folder of their own.
    const std::string secondSave = folder / "child2/GameDataFile.bin";
    // Choosing a child who has no save writes one at once, before anything is played or saved.
    EXPECT_EQ(ReadBytes(secondSave), save_file::Encode(GameSaveData{}));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
    GameSaveData::Instance->UserValue = 130;
    GameDataHelper::SaveProgess();
    // Only the coins differ from a new game, so the comparison also shows that nothing of the
    // first child's 450 coins or levels slipped in.
    GameSaveData expected;
    expected.UserValue = 130;
    EXPECT_EQ(ReadBytes(secondSave), save_file::Encode(expected));
    EXPECT_EQ(ReadBytes(FirstSave()), save_file::Encode(Played(450, 3)));

    // Back to the first child: their progress, and the selection reads it afresh.
    GameManager::Instance().gameDataInit = true;
    parents::UseProfile(0);
    EXPECT_EQ(*GameSaveData::Instance, Played(450, 3));
    EXPECT_FALSE(GameManager::Instance().gameDataInit);
    // Reads a child's progress from their own file while the other child is the one playing.
    EXPECT_EQ(parents::ProgressOf(1).UserValue, 130);

    // After a restart with two children, the first screen asks who plays.
    Restart();
    EXPECT_TRUE(parents::ChildMustChoose());
    parents::UseProfile(1);
    EXPECT_FALSE(parents::ChildMustChoose());
    EXPECT_EQ(GameSaveData::Instance->UserValue, 130);
}

TEST_F(Profiles, UpToFourChildrenEachWithTheirOwnPictureAndFolder) {
    // With the first child already there, three additions fill the four places at indexes 1, 2 and
    // 3, and the next one gets nothing.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(parents::AddProfile(), n + 1);
    EXPECT_EQ(parents::AddProfile(), std::nullopt);
    std::set<std::string> pictures, folders;
    for (const parents::Profile& p : parents::CurrentSettings().profiles) {
        pictures.insert(p.picture);
        folders.insert(p.folder);
    }
    // Sets drop duplicates, so a size of four means that no two children share a picture.
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(folders, (std::set<std::string>{"", "child2", "child3", "child4"}));
    // The children are in the settings file, so they are there after a restart.
    Restart();
    EXPECT_EQ(parents::CurrentSettings().profiles.size(), 4u);
}

TEST_F(Profiles, AClearKeepsTheOldFileAsideAndCanBeTakenBack) {
    const Bytes played = save_file::Encode(Played(450, 3));
    WriteBytes(FirstSave(), played);
    parents::UseProfile(0);

    ASSERT_TRUE(parents::ClearProgress(0));
    EXPECT_EQ(ReadBytes(FirstSave() + ".bak"), played);
    EXPECT_EQ(ReadBytes(FirstSave()), save_file::Encode(GameSaveData{}));
    // The running game must forget the progress as well, or its next save would write the old
    // coins back over the cleared file.
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
    EXPECT_TRUE(parents::CanUndoClear(0));

    ASSERT_TRUE(parents::UndoClear(0));
    EXPECT_EQ(ReadBytes(FirstSave()), played);
    EXPECT_EQ(*GameSaveData::Instance, Played(450, 3));
    EXPECT_FALSE(parents::CanUndoClear(0));
    // An undo uses up the backup, so it works once for each clear.
    EXPECT_FALSE(parents::UndoClear(0));
}

// Clear, play some (or not), clear again: "Undo clear" brings back the file with the most
// progress, and a file with less but something in it stays beside it.
struct SecondClear {
    const char* name;
    int coinsBetween;  // 0: not played between the clears
    int levelBetween;
    bool firstIsTakenBack;
    bool lesserKeptAside;
};

// Profiles already brings the test base class, so only the parameter interface is added to get
// GetParam() on the same fixture.
class ClearingTwice : public Profiles, public ::testing::WithParamInterface<SecondClear> {};

TEST_P(ClearingTwice, TheBackupHoldsTheMostProgress) {
    const Bytes first = save_file::Encode(Played(550, 9));
    WriteBytes(FirstSave(), first);
    parents::UseProfile(0);
    ASSERT_TRUE(parents::ClearProgress(0));
    GameSaveData between;
    // With 0 coins nothing is saved between the clears, and the second clear meets the empty save
    // left by the first.
    if (GetParam().coinsBetween) {
        between = Played(GetParam().coinsBetween, GetParam().levelBetween);
        *GameSaveData::Instance = between;
        GameDataHelper::SaveProgess();
    }

    ASSERT_TRUE(parents::ClearProgress(0));
    ASSERT_TRUE(parents::UndoClear(0));

    // Levels outweigh coins: 550 coins at level 9 win over 120 at level 2, but lose to 80 at level
    // 10. In that last row the undo brings back what was played between the clears.
    EXPECT_EQ(*GameSaveData::Instance, GetParam().firstIsTakenBack ? Played(550, 9) : between);
    EXPECT_EQ(std::filesystem::exists(FirstSave() + ".bak1"), GetParam().lesserKeptAside);
    if (GetParam().lesserKeptAside) {
        EXPECT_EQ(ReadBytes(FirstSave() + ".bak1"), save_file::Encode(between));
    }
}

// The names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Table, ClearingTwice,
                         ::testing::Values(SecondClear{"NothingPlayedBetween", 0, 0, true, false},
                                           SecondClear{"LessPlayedBetween", 120, 2, true, true},
                                           SecondClear{"MorePlayedBetween", 80, 10, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Profiles, ClearingAnotherChildLeavesThePlayingChildAlone) {
    parents::UseProfile(0);
    GameSaveData::Instance->UserValue = 260;
    GameDataHelper::SaveProgess();
    parents::AddProfile();
    const std::string secondSave = folder / "child2/GameDataFile.bin";
    // The added child has not been chosen yet, so their folder may not exist, and WriteBytes would
    // fail without it.
    std::filesystem::create_directories(folder / "child2");
    WriteBytes(secondSave, save_file::Encode(Played(75, 2)));

    ASSERT_TRUE(parents::ClearProgress(1));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 260);
    EXPECT_EQ(parents::ProgressOf(1), GameSaveData{});
    // Backups belong to one child: clearing child 1 must not offer an undo for child 0.
    EXPECT_FALSE(parents::CanUndoClear(0));
    ASSERT_TRUE(parents::UndoClear(1));
    EXPECT_EQ(parents::ProgressOf(1), Played(75, 2));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 260);
}

}  // namespace

namespace {

// The first child's files lie in the data folder itself: removing that child moves each aside
// under a name of its own, and the child left plays on from their own folder.
TEST_F(Profiles, RemovingTheFirstChildKeepsTheirFilesAndTheLastChildStays) {
    const Bytes first = save_file::Encode(Played(450, 3));
    WriteBytes(FirstSave(), first);
    WriteBytes(folder / "report.json", Bytes{'{', '}'});
    parents::UseProfile(0);
    ASSERT_EQ(parents::AddProfile(), 1);
    std::filesystem::create_directories(folder / "child2");
    WriteBytes(folder / "child2/GameDataFile.bin", save_file::Encode(Played(75, 2)));

    // Two children have indexes 0 and 1, so 2 is the first that names nobody.
    EXPECT_FALSE(parents::RemoveProfile(2)) << "no such child";
    ASSERT_TRUE(parents::RemoveProfile(0));
    EXPECT_FALSE(std::filesystem::exists(FirstSave()));
    EXPECT_EQ(ReadBytes(FirstSave() + ".removed"), first);
    EXPECT_TRUE(std::filesystem::exists(folder / "report.json.removed"));
    ASSERT_EQ(parents::CurrentSettings().profiles.size(), 1u);
    // The child left moves from index 1 to index 0 but keeps their folder. The folder, not the
    // index, ties a child to their files.
    EXPECT_EQ(parents::CurrentProfile().folder, "child2");
    // The removed child was the one playing, so the game has to load the other's progress at once.
    EXPECT_EQ(GameSaveData::Instance->UserValue, 75);

    EXPECT_FALSE(parents::RemoveProfile(0)) << "one child always stays";
    // A new child gets a fresh folder, not the removed one's files.
    ASSERT_EQ(parents::AddProfile(), 1);
    // The empty folder name stands for the data folder itself; it is not handed out again although
    // its child is gone.
    EXPECT_NE(parents::CurrentSettings().profiles[1].folder, "");
    EXPECT_EQ(parents::ProgressOf(1), GameSaveData{});
    Restart();
    EXPECT_EQ(parents::CurrentSettings().profiles.size(), 2u);
}

}  // namespace
