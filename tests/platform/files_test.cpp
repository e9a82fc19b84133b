#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Read(const std::string& path) {
    const platform::FileReadResult result = platform::ReadWholeFile(path, 1 << 20);
    EXPECT_EQ(result.status, platform::FileReadResult::Status::Ok) << result.error;
    return result.bytes;
}

TEST(Files, JoinPutsOneSeparatorBetween) {
    EXPECT_EQ(platform::JoinPath("/data/TinyTill", "GameDataFile.bin"),
              "/data/TinyTill/GameDataFile.bin");
    EXPECT_EQ(platform::JoinPath("/data/TinyTill/", "GameDataFile.bin"),
              "/data/TinyTill/GameDataFile.bin");
    EXPECT_EQ(platform::JoinPath("", "GameDataFile.bin"), "GameDataFile.bin");
    EXPECT_EQ(platform::ParentFolder("/data/TinyTill/GameDataFile.bin"), "/data/TinyTill");
    EXPECT_EQ(platform::ParentFolder("GameDataFile.bin"), "");
}

TEST(Files, AtomicWriteCreatesAndReplacesWithoutLeftovers) {
    TempFolder folder;
    const std::string path = folder / "save.bin";

    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{1, 2, 3, 4, 5}));
    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{9}));

    EXPECT_EQ(Read(path), Bytes{9});
    EXPECT_TRUE(platform::FileExists(path));
    EXPECT_FALSE(platform::FileExists(path + ".tmp"));
}

TEST(Files, WriteIntoAMissingFolderFailsWithAReason) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(folder / "missing/save.bin", Bytes{1}, &error));
    EXPECT_NE(error.find("missing/save.bin"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(Files, AFailedRenameLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder / "save";
    fs::create_directories(path + "/inside");  // a full folder cannot be renamed over
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(path, Bytes{1}, &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no temporary";
}

TEST(Files, ReadIsBoundedBySize) {
    TempFolder folder;
    const std::string path = folder / "big.bin";
    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes(10000, 7)));

    const platform::FileReadResult exact = platform::ReadWholeFile(path, 10000);
    EXPECT_EQ(exact.status, platform::FileReadResult::Status::Ok);
    EXPECT_EQ(exact.bytes, Bytes(10000, 7));

    const platform::FileReadResult over = platform::ReadWholeFile(path, 9999);
    EXPECT_EQ(over.status, platform::FileReadResult::Status::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
}

TEST(Files, ReadOfWhatIsNoFileFails) {
    TempFolder folder;
    EXPECT_EQ(platform::ReadWholeFile(folder / "none", 100).status,
              platform::FileReadResult::Status::Failed);
    const platform::FileReadResult dir = platform::ReadWholeFile(folder.path(), 100);
    EXPECT_EQ(dir.status, platform::FileReadResult::Status::Failed);
    EXPECT_FALSE(dir.error.empty());
}

TEST(Files, DeleteRemovesAndToleratesAMissingFile) {
    TempFolder folder;
    const std::string path = folder / "save.bin";
    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{1}));

    EXPECT_TRUE(platform::DeleteFile(path));
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_TRUE(platform::DeleteFile(path));
}

TEST(Files, CreateFoldersMakesParentsAndRefusesAFileInTheWay) {
    TempFolder folder;
    EXPECT_TRUE(platform::CreateFolders(folder / "a/b/c"));
    EXPECT_TRUE(fs::is_directory(folder / "a/b/c"));
    EXPECT_TRUE(platform::CreateFolders(folder / "a/b/c"));

    ASSERT_TRUE(platform::WriteFileAtomically(folder / "file", Bytes{1}));
    std::string error;
    EXPECT_FALSE(platform::CreateFolders(folder / "file", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Files, MoveAsideTakesTheFirstFreeName) {
    TempFolder folder;
    const std::string path = folder / "save.bin";
    ASSERT_TRUE(platform::WriteFileAtomically(path + ".bad", Bytes{0}));
    fs::create_symlink(folder / "nowhere", path + ".bad1");  // a dangling link takes a name too
    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{2}));

    EXPECT_EQ(platform::MoveFileAside(path, ".bad"), path + ".bad2");
    EXPECT_EQ(Read(path + ".bad2"), Bytes{2});
    EXPECT_FALSE(platform::FileExists(path));

    std::string error;
    EXPECT_EQ(platform::MoveFileAside(path, ".bad", &error), "");
    EXPECT_FALSE(error.empty());
}

// The numbers of the names aside grow, so the newest is the one with the highest number even
// after older ones were removed.
TEST(Files, FilesAsideAreNumberedInOrderAndTheOldestGo) {
    TempFolder folder;
    const std::string path = folder / "save.bin";
    ASSERT_TRUE(platform::WriteFileAtomically(path + ".bad3", Bytes{3}));
    ASSERT_TRUE(platform::WriteFileAtomically(path + ".badly", Bytes{0}));  // not one of them
    for (std::uint8_t n = 4; n <= 6; ++n) {
        ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{n}));
        EXPECT_EQ(platform::MoveFileAside(path, ".bad"), path + ".bad" + std::to_string(n));
    }

    EXPECT_EQ(platform::RemoveOldFilesAside(path, ".bad", 2),
              (std::vector<std::string>{path + ".bad4", path + ".bad3"}));
    EXPECT_EQ(Read(path + ".bad6"), Bytes{6});
    EXPECT_TRUE(fs::exists(path + ".bad5"));
    EXPECT_TRUE(fs::exists(path + ".badly"));
}

TEST(Files, LinksAreFollowedToTheirEndButNotInCircles) {
    TempFolder folder;
    fs::create_symlink("b", folder / "a");
    fs::create_symlink(folder / "c", folder / "b");
    EXPECT_EQ(platform::FollowLinks(folder / "a"), folder / "c");
    EXPECT_EQ(platform::FollowLinks(folder / "plain"), folder / "plain");

    fs::create_symlink("loop", folder / "loop");
    std::string error;
    EXPECT_EQ(platform::FollowLinks(folder / "loop", &error), "");
    EXPECT_NE(error.find("too many"), std::string::npos) << error;
    EXPECT_FALSE(platform::WriteFileAtomically(folder / "loop", Bytes{1}));
}

// Keeping the replaced file one step back moves the old file itself there: no byte is copied,
// so each write still waits on the disk twice (the new bytes, then the folder). Where names
// cannot be swapped the old bytes are copied, one wait more. Either way the step back holds
// the file as it was before the last write that changed it, and no temporary stays.
struct StepBackWay {
    const char* name;
    bool byCopy;
    std::uint64_t syncsPerWrite;
};

class StepBack : public ::testing::TestWithParam<StepBackWay> {
protected:
    StepBack() { platform::KeepStepBackByCopy(GetParam().byCopy); }
    ~StepBack() override { platform::KeepStepBackByCopy(false); }
};

TEST_P(StepBack, HoldsTheFileBeforeTheLastChangeAndCostsOneFlushOfTheFolder) {
    TempFolder folder;
    const std::string path = folder / "save.bin";
    const platform::AtomicWriteOptions keep{.keepPreviousAs = ".prev"};
    struct Step {
        Bytes written;
        Bytes previousAfter;  // empty: no step back yet
        std::uint64_t syncs;
    };
    const std::uint64_t keeping = GetParam().syncsPerWrite;
    const Step steps[] = {
        {{1}, {}, 2},            // a first file has nothing to keep
        {{2, 2}, {1}, keeping},  // the old file goes back a step
        {{2, 2}, {1}, 2},        // the same content again leaves the step back as it was
        {{3}, {2, 2}, keeping},
    };
    for (const Step& step : steps) {
        const std::uint64_t syncs = platform::FileSyncCount();
        ASSERT_TRUE(platform::WriteFileAtomically(path, step.written, nullptr, keep));
        EXPECT_EQ(platform::FileSyncCount() - syncs, step.syncs);
        EXPECT_EQ(Read(path), step.written);
        if (step.previousAfter.empty())
            EXPECT_FALSE(platform::FileExists(path + ".prev"));
        else
            EXPECT_EQ(Read(path + ".prev"), step.previousAfter);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "no temporary";
}

INSTANTIATE_TEST_SUITE_P(BothWays, StepBack,
                         ::testing::Values(StepBackWay{"SwappingNames", false, 2},
                                           StepBackWay{"Copying", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through a link the file it leads to is replaced and its step back kept beside it.
TEST(Files, TheStepBackIsKeptBesideTheFileALinkLeadsTo) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    fs::create_symlink("real/save.bin", folder / "save.bin");
    const platform::AtomicWriteOptions keep{.keepPreviousAs = ".prev"};
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "save.bin", Bytes{1}, nullptr, keep));
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "save.bin", Bytes{2}, nullptr, keep));
    EXPECT_TRUE(fs::is_symlink(folder / "save.bin"));
    EXPECT_EQ(Read(folder / "real/save.bin"), Bytes{2});
    EXPECT_EQ(Read(folder / "real/save.bin.prev"), Bytes{1});
}

// The browser page writes its storage back whenever this count moves, so every change to the
// save file must move it, and a write that failed must not.
TEST(Files, ChangesAreCountedAndFailuresAreNot) {
    TempFolder folder;
    const std::string path = folder / "save.bin";
    const std::uint64_t start = platform::FileChangeCount();

    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{1}));
    EXPECT_EQ(platform::FileChangeCount(), start + 1);
    EXPECT_FALSE(platform::WriteFileAtomically(folder / "missing/save.bin", Bytes{1}));
    EXPECT_EQ(platform::FileChangeCount(), start + 1);
    ASSERT_FALSE(platform::MoveFileAside(path, ".bad").empty());
    EXPECT_EQ(platform::FileChangeCount(), start + 2);
    ASSERT_TRUE(platform::WriteFileAtomically(path, Bytes{2}));
    ASSERT_TRUE(platform::DeleteFile(path));
    EXPECT_EQ(platform::FileChangeCount(), start + 4);
}

}  // namespace
