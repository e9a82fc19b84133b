/*
 * Tests saving, loading, deleting and restoring the game's progress on real files in a temporary
 * folder. A test puts a record into the shared GameSaveData::Instance or bytes into the save file,
 * calls GameDataHelper, then compares the record, the files and the log lines with what it
 * expects. The data folder and the Instance are global, so the fixture sets both anew before each
 * test. Three tables run the same checks over damaged files, things that are not files, and values
 * out of range.
 */
#include "core/game_data_helper.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game_save_data.hpp"
#include "core/save_file_fixtures.hpp"
#include "core/save_file_format.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

// A file that cannot be opened fails the test but still returns, with no bytes; the empty braces
// stand for the end-of-stream iterator.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes straight to the path, replacing what a file there held; the folder must exist already.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderContents(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order, so they are sorted to compare with a
    // list. The order is that of text: "bad1000" comes before "bad998".
    std::sort(names.begin(), names.end());
    return names;
}

// The values lie inside the ranges a load enforces, so a record saved and loaded again compares
// equal to this one.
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
    // Instance outlives a test, so without a new record here the progress of one test would leak
    // into the next.
    void SetUp() override {
        platform::SetPersistentDataPath(folder_.path());
        GameSaveData::Instance = std::make_shared<GameSaveData>();
        platform::SetLogToStderr(false);
    }

    // Spells the file name out instead of asking GetFilePath, so a changed name makes tests fail.
    std::string SavePath() const { return folder_ / "GameDataFile.bin"; }

    TempFolder folder_;
    platform::LogCapture log_;
};

TEST_F(SaveFileTest, FirstLoadCreatesTheFileFromANewRecord) {
    GameDataHelper::LoadProgress();

    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Create"});
    EXPECT_EQ(ReadBytes(SavePath()), fixtures::NewRecordParts().Join());
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});

    // The second load finds the file the first one made, so it has nothing to create and nothing
    // to log.
    log_.Clear();
    GameDataHelper::LoadProgress();
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
}

TEST_F(SaveFileTest, TheFileIsInTheDataFolderTheGameWasGiven) {
    const std::string dataFolder = folder_ / "deeper/TinyTill";
    platform::SetPersistentDataPath(dataFolder);

    EXPECT_EQ(GameDataHelper::GetFilePath(), dataFolder + "/GameDataFile.bin");
    // Two levels are missing, "deeper" and "TinyTill", so the save has to make the whole chain.
    GameDataHelper::SaveProgess();  // the folder does not exist yet
    EXPECT_TRUE(fs::is_regular_file(dataFolder + "/GameDataFile.bin"));

    // The path follows the folder chosen now, not the one of the first save.
    const std::string elsewhere = folder_ / "elsewhere";
    platform::SetPersistentDataPath(elsewhere);
    EXPECT_EQ(GameDataHelper::GetFilePath(), elsewhere + "/GameDataFile.bin");
}

TEST_F(SaveFileTest, SavingTwiceWithoutChangeGivesTheSameFile) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    const Bytes first = ReadBytes(SavePath());
    GameDataHelper::SaveProgess();

    EXPECT_EQ(ReadBytes(SavePath()), first);
    EXPECT_EQ(first, save_file::Encode(SomeProgress()));
    // Saving an unchanged record makes no ".prev" file either; only a changed one leaves a step
    // back.
    EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"GameDataFile.bin"});
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveFileTest, LoadReplacesTheRecordAndDropsUnsavedChanges) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    // Holding the old pointer shows that a load puts a new object in Instance instead of writing
    // into the one others may share.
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
    // Deleting removes only the file; the record in memory stays and is what the next load writes.
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());

    log_.Clear();
    GameDataHelper::LoadProgress();
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Create"});
    // The load writes the record first and clears the stars after, so the file still holds the
    // stars 3, 2, 1 while memory holds ten zeros.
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

    // Each list ends with at least ten entries and only the first ten are cleared: the list of one
    // grows to ten zeros, the list of twelve keeps its last two sevens.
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
    // The number given with a list decides where it goes, not its place in the file: list 5 comes
    // first, and its 1 lands in saveStarsValue3, while the 2 of list 3 lands in saveStarsValue1.
    // Lists of one entry are filled up to ten.
    parts.lists = fixtures::Cat(
        {fixtures::IntList(5, {1}), fixtures::IntList(3, {2}), fixtures::IntList(4, {3})});
    WriteBytes(SavePath(), parts.Join());

    GameDataHelper::LoadProgress();

    // A new object shows that the file was really loaded and not set aside, which would have kept
    // the old record.
    EXPECT_NE(GameSaveData::Instance, before);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue1[0], 2);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue3[0], 1);
    EXPECT_EQ(GameSaveData::Instance->saveStarsValue3.size(), 10u);
    EXPECT_TRUE(log_.Lines().empty());
}

bool StartsWith(const std::string& text, const std::string& start) {
    // Searching backwards from index 0 can match only at index 0, so the rest of the text is not
    // scanned.
    return text.rfind(start, 0) == 0;
}

class DamagedSaveFileTest : public SaveFileTest,
                            public ::testing::WithParamInterface<fixtures::DamagedFile> {};

TEST_P(DamagedSaveFileTest, IsKeptAsideWhileTheGameGoesOnWithItsRecord) {
    *GameSaveData::Instance = SomeProgress();
    const std::shared_ptr<GameSaveData> before = GameSaveData::Instance;
    WriteBytes(SavePath(), GetParam().bytes);

    GameDataHelper::LoadProgress();

    // The same object must still be in place, not just an equal one: a failed load does not touch
    // Instance.
    EXPECT_EQ(GameSaveData::Instance, before);
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file unreadable (")) << log_.Lines()[0];
    EXPECT_NE(log_.Lines()[0].find("moved to " + SavePath() + ".bad"), std::string::npos);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad"), GetParam().bytes);

    // With the damaged file out of the way the next save writes a normal one, and the copy aside
    // keeps its bytes.
    GameDataHelper::SaveProgess();
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(SomeProgress()));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad"), GetParam().bytes);
}

// The name becomes part of the test's name, so each entry needs its own, made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, DamagedSaveFileTest, ::testing::ValuesIn(fixtures::DamagedFiles()),
                         [](const auto& info) { return info.param.name; });

// The name ".bad" is taken from the start, so the file with 02 goes to ".bad1" and the one with 03
// to ".bad2"; no file aside is overwritten.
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
    // One byte over the limit is the smallest size that has to be refused.
    WriteBytes(SavePath(), Bytes(GameLoadData::kMaxFileBytes + 1, 0));

    GameDataHelper::LoadProgress();

    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find("is larger than"), std::string::npos) << log_.Lines()[0];
    EXPECT_EQ(fs::file_size(SavePath() + ".bad"), GameLoadData::kMaxFileBytes + 1);
}

// Something in the file's place that cannot be read: it is kept aside, never saved over.
struct UnreadableThing {
    const char* name;
    // Plain function pointers are enough because the lambdas in the table capture nothing.
    void (*make)(const std::string& path);
    bool (*isIt)(const std::string& path);
};

// Opening a pipe for reading normally waits until someone opens it for writing, so a load that did
// this without looking first would hang here.
const UnreadableThing kUnreadableThings[] = {
    {"Pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
     [](const std::string& p) { return fs::is_fifo(p); }},
    {"Folder",
     [](const std::string& p) {
         fs::create_directory(p);
         // The file inside lets isIt tell that the folder was moved whole, not replaced by an
         // empty one.
         WriteBytes(p + "/inside", fixtures::Hex("01"));
     },
     [](const std::string& p) { return fs::exists(p + "/inside"); }},
};

class UnreadableSaveFileTest : public SaveFileTest,
                               public ::testing::WithParamInterface<UnreadableThing> {};

TEST_P(UnreadableSaveFileTest, IsMovedAsideBeforeTheFirstSave) {
    GetParam().make(SavePath());
    *GameSaveData::Instance = SomeProgress();

    GameDataHelper::LoadProgress();
    GameDataHelper::SaveProgess();

    // Only the first line is checked, so further lines are allowed here.
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file unreadable (")) << log_.Lines()[0];
    EXPECT_TRUE(GetParam().isIt(SavePath() + ".bad"));
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(SomeProgress()));
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableSaveFileTest, ::testing::ValuesIn(kUnreadableThings),
                         [](const auto& info) { return std::string(info.param.name); });

// The save before the last one is loaded in place of a file that cannot be read, said once,
// and the damaged file stays aside; the step back is not saved over by a fresh game.
TEST_P(UnreadableSaveFileTest, GivesWayToTheStepBack) {
    // The two saves leave the older record in ".prev" and the newer one in the save file, which is
    // then replaced by the unreadable thing.
    GameSaveData older = SomeProgress(), newer = SomeProgress();
    newer.UserValue = 300;
    for (const GameSaveData* record : {&older, &newer}) {
        *GameSaveData::Instance = *record;
        GameDataHelper::SaveProgess();
    }
    fs::remove(SavePath());
    GetParam().make(SavePath());
    GameSaveData::Instance = std::make_shared<GameSaveData>();  // a new start of the game

    // Only the first load meets the unreadable thing; the later ones must neither log again nor
    // lose the record.
    for (int scene = 0; scene < 3; ++scene) GameDataHelper::LoadProgress();
    EXPECT_EQ(*GameSaveData::Instance, older);
    GameSaveData::Instance->UserValue += 5;
    GameDataHelper::SaveProgess();

    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file unreadable (")) << log_.Lines()[0];
    EXPECT_EQ(log_.Lines()[1], "Went back to the previous save (" + SavePath() + ".prev)");
    EXPECT_TRUE(GetParam().isIt(SavePath() + ".bad"));
    GameSaveData played = older;
    played.UserValue += 5;
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(played));
    // The save of 255 coins must leave the record with 250 as the step back, for it is the last
    // one known to be readable.
    EXPECT_EQ(ReadBytes(SavePath() + ".prev"), save_file::Encode(older));
}

// A file name that cannot take the ".bad" ending (it is already as long as a name can be)
// makes a file that cannot be moved aside; reached through a link, the save file is that file.
TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    // A file name can have 255 bytes on common file systems: 252 fit, but with ".bad" added they
    // are 256 and the move fails.
    const std::string longName = folder_ / std::string(252, 'p');
    ASSERT_EQ(::mkfifo(longName.c_str(), 0644), 0);
    fs::create_symlink(longName, SavePath());

    // A new record starts with 100 coins, so three rounds of 10 end at 130 only if no load resets
    // the record.
    for (int scene = 0; scene < 3; ++scene) {
        GameDataHelper::LoadProgress();
        GameSaveData::Instance->UserValue += 10;
        GameDataHelper::SaveProgess();
    }

    ASSERT_EQ(log_.Lines().size(), 1u) << "said once";
    EXPECT_NE(log_.Lines()[0].find("will not save over it"), std::string::npos) << log_.Lines()[0];
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_TRUE(fs::is_fifo(longName));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 130) << "the game plays on in memory";
}

TEST_F(SaveFileTest, OnlyTheNewestFilesAsideAreKept) {
    // The files ".bad" and ".bad1" to ".bad999" are 1000 in all, so the damaged file becomes
    // ".bad1000".
    constexpr int kOlder = 1000;
    WriteBytes(SavePath() + ".bad", fixtures::Hex("00"));
    for (int i = 1; i < kOlder; ++i)
        WriteBytes(SavePath() + ".bad" + std::to_string(i), fixtures::Hex("01"));
    WriteBytes(SavePath(), fixtures::Hex("02"));

    GameDataHelper::LoadProgress();

    // Age goes by the number, not by the text, or ".bad1000" would count as older than ".bad998".
    // Of 1001 files three stay, which makes 998 removed.
    EXPECT_EQ(FolderContents(folder_.path()),
              (std::vector<std::string>{"GameDataFile.bin.bad1000", "GameDataFile.bin.bad998",
                                        "GameDataFile.bin.bad999"}));
    EXPECT_EQ(ReadBytes(SavePath() + ".bad1000"), fixtures::Hex("02"));
    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_NE(log_.Lines()[0].find("moved to " + SavePath() + ".bad1000"), std::string::npos);
    EXPECT_TRUE(StartsWith(log_.Lines()[1], "Removed 998 older")) << log_.Lines()[1];
}

// The process may not write files larger than its limit: a full disk for this process only.
class FullDisk {
public:
    // Passing the limit raises SIGXFSZ, which ends the process by default. It is ignored before
    // the limit is set, so that the write returns an error instead.
    FullDisk() {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Copying the old limits keeps the hard limit; lowering that too would stop an ordinary
        // process from raising it again.
        rlimit tiny = previous_;
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undoes the steps in reverse, so the tiny limit is never in force with the signal's old
    // handler. The limit holds for every file the process writes, so a test should keep this
    // object's scope short.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SaveFileTest, AFailedSaveLeavesThePreviousFileWholeAndNoTemporary) {
    GameDataHelper::SaveProgess();
    // Taken before the failing save, to show that it does not cut short or replace the file
    // already there.
    const Bytes saved = ReadBytes(SavePath());
    GameSaveData::Instance->UserValue = 5;
    {
        FullDisk full;
        GameDataHelper::SaveProgess();
    }
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not written, progress kept in memory"))
        << log_.Lines()[0];
    EXPECT_EQ(ReadBytes(SavePath()), saved);
    // What the failed save had begun to write must be gone too, not left beside the save file.
    EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"GameDataFile.bin"});
}

// While saves fail, the scenes' loads must not bring the older file back: the child would
// replay the same level for ever.
TEST_F(SaveFileTest, WhileSavesFailTheRecordInMemoryStaysTheTruth) {
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    GameSaveData newer = SomeProgress();
    newer.unlockLevel2 = 4;
    newer.UserValue = 300;
    {
        FullDisk full;
        *GameSaveData::Instance = newer;
        GameDataHelper::SaveProgess();
        // The file is readable and holds 250 coins, but the record with 300 could not be written;
        // loading the file now would throw that progress away.
        for (int load = 0; load < 3; ++load) GameDataHelper::LoadProgress();  // a scene start
        GameDataHelper::SaveProgess();
        EXPECT_EQ(*GameSaveData::Instance, newer);
    }
    // Checked once the limit is lifted: the older file is whole, and lifting the limit alone
    // writes nothing.
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(SomeProgress()));
    EXPECT_EQ(log_.Count("Save file written again"), 0);

    // No save is called here: the load itself writes the record that was still waiting, instead of
    // reading the older file.
    GameDataHelper::LoadProgress();  // the disk has room again

    EXPECT_EQ(*GameSaveData::Instance, newer);
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(newer));
    ASSERT_EQ(log_.Lines().size(), 2u) << "the failures are told once, and the mend";
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not written")) << log_.Lines()[0];
    EXPECT_EQ(log_.Lines()[1], "Save file written again");
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    // A regular file where the folder should be makes each path below it impossible, so no save
    // can work, even for a user with full rights.
    WriteBytes(folder_ / "not-a-folder", fixtures::Hex("00"));
    platform::SetPersistentDataPath(folder_ / "not-a-folder");

    GameDataHelper::SaveProgess();
    GameDataHelper::LoadProgress();
    GameDataHelper::SaveProgess();

    // Two failed saves with a load between them give one line, not two.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(StartsWith(log_.Lines()[0], "Save file not written")) << log_.Lines()[0];
    EXPECT_EQ(*GameSaveData::Instance, GameSaveData{});
}

// Temporary files have names of their own: nothing of a fixed name can block a save, and what
// a killed run left behind is cleared at the next run's first save.
TEST_F(SaveFileTest, TemporaryFilesHaveUniqueNamesAndLeftoversGo) {
    // Folders whose names look like temporary files must neither block a save nor be cleared as
    // leftovers; only the two files below go.
    fs::create_directory(SavePath() + ".tmp");
    fs::create_directory(SavePath() + ".tmp-folder");
    WriteBytes(SavePath() + ".tmp-a1B2c3", fixtures::Hex("01"));  // a killed run's
    WriteBytes(SavePath() + ".prev.tmp-x9Y8z7", fixtures::Hex("02"));

    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    GameSaveData::Instance->UserValue += 1;
    GameDataHelper::SaveProgess();

    // The index does no harm on an empty list, because the message is evaluated only when the
    // expectation fails.
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines()[0];
    EXPECT_EQ(FolderContents(folder_.path()),
              (std::vector<std::string>{"GameDataFile.bin", "GameDataFile.bin.prev",
                                        "GameDataFile.bin.tmp", "GameDataFile.bin.tmp-folder"}));
}

TEST_F(SaveFileTest, ThePreviousFileIsKeptOneStepBack) {
    GameSaveData a = SomeProgress(), b = SomeProgress(), c = SomeProgress();
    b.UserValue = 260;
    c.UserValue = 270;
    // Step by step: a is written; b is written and a becomes the step back; b again changes
    // nothing; c is written and b becomes the step back; c again changes nothing. If equal saves
    // counted, ".prev" would hold c.
    for (const GameSaveData* record : {&a, &b, &b, &c, &c}) {
        *GameSaveData::Instance = *record;
        GameDataHelper::SaveProgess();
    }
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(c));
    EXPECT_EQ(ReadBytes(SavePath() + ".prev"), save_file::Encode(b))
        << "a save of the same record does not push the step back away";
    EXPECT_EQ(FolderContents(folder_.path()),
              (std::vector<std::string>{"GameDataFile.bin", "GameDataFile.bin.prev"}));
}

// A damaged but well-formed file loads without a word; a parent can take one step back.
TEST_F(SaveFileTest, AParentCanGoBackOneStepAndForwardAgain) {
    GameSaveData before = SomeProgress(), after = SomeProgress();
    after.unlockLevel2 = 4;
    for (const GameSaveData* record : {&before, &after}) {
        *GameSaveData::Instance = *record;
        GameDataHelper::SaveProgess();
    }

    // Restoring swaps the two files and takes over the older record, so nothing is lost and a
    // second call swaps them back.
    ASSERT_TRUE(GameDataHelper::RestorePreviousProgress());
    EXPECT_EQ(*GameSaveData::Instance, before);
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(before));
    EXPECT_EQ(ReadBytes(SavePath() + ".prev"), save_file::Encode(after));
    // Loads from disk to show that the file, and not just the memory, went back.
    GameDataHelper::LoadProgress();
    EXPECT_EQ(*GameSaveData::Instance, before);

    ASSERT_TRUE(GameDataHelper::RestorePreviousProgress());
    EXPECT_EQ(*GameSaveData::Instance, after);

    WriteBytes(SavePath() + ".prev", fixtures::Hex("00 01"));  // a damaged step back
    // A step back that cannot be decoded is refused before anything changes: both the record and
    // the save file stay as they were.
    EXPECT_FALSE(GameDataHelper::RestorePreviousProgress());
    EXPECT_EQ(*GameSaveData::Instance, after);
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(after));
}

// A save file that is a link (to a synced folder, say) is saved through: the link stays and
// the file it leads to holds the progress, with its step back beside it.
TEST_F(SaveFileTest, ASaveFileThatIsALinkIsSavedThrough) {
    fs::create_directory(folder_ / "synced");
    // A relative target is resolved from the link's own folder, so the links work whatever the
    // working directory is.
    fs::create_symlink("synced/progress.bin", folder_ / "middle.bin");
    fs::create_symlink("middle.bin", SavePath());  // a chain of two relative links, dangling

    GameDataHelper::LoadProgress();  // "File Create" through the links
    *GameSaveData::Instance = SomeProgress();
    GameDataHelper::SaveProgess();
    // A fresh record makes sure that the progress compared below was read through the links, not
    // left in memory.
    GameSaveData::Instance = std::make_shared<GameSaveData>();
    GameDataHelper::LoadProgress();

    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File Create"});
    // Moving a new file onto the link's own path would replace the link, so the save has to follow
    // the chain to its end first.
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_TRUE(fs::is_symlink(folder_ / "middle.bin"));
    EXPECT_EQ(ReadBytes(folder_ / "synced/progress.bin"), save_file::Encode(SomeProgress()));
    // Creating the file wrote a new record, and the save after it pushed that one back a step.
    EXPECT_EQ(ReadBytes(folder_ / "synced/progress.bin.prev"), save_file::Encode(GameSaveData{}));
    EXPECT_EQ(*GameSaveData::Instance, SomeProgress());
}

// Values a file can hold but play never reaches come into their range when they are loaded;
// the file itself is left as it is.
struct OutOfRange {
    const char* name;
    // A pointer to a member lets one test set and check a different field for each row.
    std::int32_t GameSaveData::*field;
    std::int32_t stored;
    std::int32_t loaded;
};

// Amounts stop at 0 from below and levels at 1. Coins and unlockLevel have no upper bound of their
// own, while unlockLevel2 stops at 11 and LockMainButtons at 4.
const OutOfRange kOutOfRange[] = {
    {"MostCoins", &GameSaveData::UserValue, INT_MAX, INT_MAX},
    {"NegativeCoins", &GameSaveData::UserValue, -5, 0},
    {"MostGeneralProgress", &GameSaveData::unlockLevel, INT_MAX, INT_MAX},
    {"NoGeneralProgress", &GameSaveData::unlockLevel, INT_MIN, 1},
    {"FewestBags", &GameSaveData::UserBags, INT_MIN, 0},
    {"NegativeLollipops", &GameSaveData::userLolipops, -1, 0},
    {"LevelsPastTheLast", &GameSaveData::unlockLevel2, INT_MAX, 11},
    {"NoLevelOpen", &GameSaveData::unlockLevel1, 0, 1},
    {"CategoriesPastTheLast", &GameSaveData::LockMainButtons, 7, 4},
    {"NoCategoryOpen", &GameSaveData::LockMainButtons, INT_MIN, 1},
};

class OutOfRangeTest : public SaveFileTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeTest, ComesIntoRangeOnLoad) {
    GameSaveData stored = SomeProgress();
    stored.*GetParam().field = GetParam().stored;
    // Each row also checks the stars, which are held between 0 and 3: the -1 loads as 0, the 4 as
    // 3, and the 3 stays.
    stored.saveStarsValue3 = {-1, 4, 3, 0, 0, 0, 0, 0, 0, 0};
    // Written past GameDataHelper, so the record in memory stays a new one and the result can come
    // only from the load.
    WriteBytes(SavePath(), save_file::Encode(stored));

    GameDataHelper::LoadProgress();

    GameSaveData expected = SomeProgress();
    expected.*GetParam().field = GetParam().loaded;
    expected.saveStarsValue3 = {0, 3, 3, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(*GameSaveData::Instance, expected);
    // The values are brought into range in memory only; the load does not write them back.
    EXPECT_EQ(ReadBytes(SavePath()), save_file::Encode(stored));
}

INSTANTIATE_TEST_SUITE_P(Table, OutOfRangeTest, ::testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
