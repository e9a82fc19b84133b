#include "core/game_data_helper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game_save_data.hpp"
#include "core/save_file_fixtures.hpp"
#include "core/save_file_format.hpp"
#include "core/temp_folder.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"

namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderContents(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

GameSaveData SomeProgress() {
    GameSaveData r;
    r.unlockLevel = 4;
    r.unlockLevel2 = 3;
    r.LockMainButtons = 2;
    r.UserValue = 250;
    r.UserBags = 6;
    r.userLolipops = 1;
    r.saveStarsValue2 = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    return r;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Works whether this test has the process to itself or shares it with others.
        GameDataHelper::filePath = folder_.path();
        GameSaveData::Instance = std::make_shared<GameSaveData>();
        platform::SetLogToStderr(false);
    }

    std::string SavePath() const { return folder_ / "GameDataFile.bin"; }

    TempFolder folder_;
    platform::LogCapture log_;
};

TEST_F(SaveFileTest, FirstLoadCreatesTheFileFromANewRecord) {
    GameDataHelper::LoadProgress();

    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Create"});
    EXPECT_EQ(ReadBytes(SavePath()), fixtures::NewRecordParts().Join());
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});

    log_.Clear();
    GameDataHelper::LoadProgress();
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
}

TEST_F(SaveFileTest, TheFileIsInTheDataFolderTheGameWasGiven) {
    const std::string dataFolder = folder_ / "deeper/TinyTill";
    platform::SetPersistentDataPath(dataFolder);
    GameDataHelper::filePath.clear();  // as in a fresh process

    EXPECT_EQ(GameDataHelper::GetFilePath(), dataFolder + "/GameDataFile.bin");
    GameDataHelper::SaveProgess();  // the folder does not exist yet
    EXPECT_TRUE(fs::is_regular_file(dataFolder + "/GameDataFile.bin"));

    platform::SetPersistentDataPath(folder_ / "elsewhere");
    EXPECT_EQ(GameDataHelper::GetFilePath(), dataFolder + "/GameDataFile.bin");
}

TEST_F(SaveFileTest, SavingTwiceWithoutChangeGivesTheSameFile) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    const Bytes first = ReadBytes(SavePath());
    GameDataHelper::SaveProgess();

    EXPECT_EQ(ReadBytes(SavePath()), first);
    EXPECT_EQ(first, save_file::Encode(SomeProgress()));
    EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"GameDataFile.bin"});
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveFileTest, LoadReplacesTheRecordAndDropsUnsavedChanges) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    const std::shared_ptr<GameSaveData> before = GameSaveData::Instance;
    before->UserValue = 999;

    GameDataHelper::LoadProgress();

    EXPECT_NE(GameSaveData::Instance, before);
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());
    EXPECT_EQ(before->UserValue, 999);  // whoever still holds the old record keeps it intact
}

TEST_F(SaveFileTest, DeletedProgressComesBackFromMemoryWithStarsClearedAfterTheWrite) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();

    GameDataHelper::DeleteGameProgress();
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Deleted"});
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());

    log_.Clear();
    GameDataHelper::LoadProgress();
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Create"});
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(SomeProgress()));
    GameSaveData expected = SomeProgress();
    expected.saveStarsValue2 = fixtures::kTenZeros;
    EXPECT_EQ(*GameSaveData::Instance, expected);
}

TEST_F(SaveFileTest, DeleteWithoutAFileDoesNothing) {
    GameDataHelper::DeleteGameProgress();
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_TRUE(FolderContents(folder_.path()).empty());
}

TEST_F(SaveFileTest, ClearingStarsMakesRoomForTenLevelsAndKeepsTheRest) {
    GameSaveData::Instance->saveStarsValue1 = {5};
    GameSaveData::Instance->saveStarsValue3 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7};

    GameDataHelper::gameLoadData.InitValue();

    EXPECT_EQ(GameSaveData::Instance->saveStarsValue1, fixtures::kTenZeros);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue2, fixtures::kTenZeros);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue3,
              (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7}));
}

TEST_F(SaveFileTest, AFileInAnotherOrderStillLoads) {
    *GameSaveData::Instance = SomeProgress();
    const std::shared_ptr<GameSaveData> before = GameSaveData::Instance;
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    parts.lists = fixtures::Cat(
        {fixtures::IntList(5, {1}), fixtures::IntList(3, {2}), fixtures::IntList(4, {3})});
    WriteBytes(SavePath(), parts.Join());

    GameDataHelper::LoadProgress();

    EXPECT_NE(GameSaveData::Instance, before);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue1[0], 2);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue3[0], 1);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue3.size(), 10u);
    EXPECT_TRUE(log_.Lines().empty());
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

class DamagedSaveFileTest : public SaveFileTest,
                            public ::testing::WithParamInterface<fixtures::DamagedFile> {};

TEST_P(DamagedSaveFileTest, IsKeptAsideWhileTheGameGoesOnWithItsRecord) {
    *GameSaveData::Instance = SomeProgress();
    const std::shared_ptr<GameSaveData> before = GameSaveData::Instance;
    WriteBytes(SavePath(), GetParam().bytes);

    GameDataHelper::LoadProgress();

    EXPECT_EQ(GameSaveData::Instance, before);
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file unreadable (")) << log_.Lines()[0];
    EXPECT_NE(log_.Lines()[0].find("moved to " + SavePath() + ".bad"), std::string::npos);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad"), GetParam().bytes);

    GameDataHelper::SaveProgess();
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(SomeProgress()));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSaveFileTest, ::testing::ValuesIn(fixtures::DamagedFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveFileTest, EveryDamagedFileGetsAFreeNameAside) {
    WriteBytes(SavePath() + ".bad", fixtures::Hex("01"));
    WriteBytes(SavePath(), fixtures::Hex("02"));
    GameDataHelper::LoadProgress();
    WriteBytes(SavePath(), fixtures::Hex("03"));
    GameDataHelper::LoadProgress();

    EXPECT_EQ(ReadBytes(SavePath() + ".bad"), fixtures::Hex("01"));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad1"), fixtures::Hex("02"));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad2"), fixtures::Hex("03"));
}

TEST_F(SaveFileTest, AnOversizedFileIsNotReadButKeptAside) {
    WriteBytes(SavePath(), Bytes(GameLoadData::kMaxFileBytes + 1, 0));

    GameDataHelper::LoadProgress();

    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find("is larger than"), std::string::npos) << log_.Lines()[0];
    EXPECT_EQ(fs::file_size(SavePath() + ".bad"), GameLoadData::kMaxFileBytes + 1);
}

TEST_F(SaveFileTest, SomethingThatCannotBeReadStaysWhereItIs) {
    fs::create_directory(SavePath());  // a folder where the file should be

    GameDataHelper::LoadProgress();

    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not read")) << log_.Lines()[0];
    EXPECT_TRUE(fs::is_directory(SavePath()));
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    WriteBytes(folder_ / "not-a-folder", fixtures::Hex("00"));
    GameDataHelper::filePath = folder_ / "not-a-folder";

    GameDataHelper::SaveProgess();
    GameDataHelper::LoadProgress();

    ASSERT_EQ(log_.Lines().size(), 3u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not written")) << log_.Lines()[0];
    EXPECT_EQ(log_.Lines()[1], "File Create");
    EXPECT_TRUE(StartsWith(log_.Lines()[2], "Save file not written")) << log_.Lines()[2];
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
}

TEST_F(SaveFileTest, AFailedSaveLeavesThePreviousFileWhole) {
    GameDataHelper::SaveProgess();
    const Bytes saved = ReadBytes(SavePath());
    fs::create_directory(SavePath() + ".tmp");  // the temporary file cannot be made
    GameSaveData::Instance->UserValue = 5;

    GameDataHelper::SaveProgess();

    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not written")) << log_.Lines()[0];
    EXPECT_EQ(ReadBytes(SavePath()), saved);
}

}  // namespace
