// Taking the progress to another device: a progress file made on one data folder and loaded on
// a fresh one gives every save and the settings byte for byte; a damaged file changes nothing;
// the undo brings back what a load replaced. And the corner's row, played as a parent would.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "core/settings.hpp"
#include "parents/play_time.hpp"
#include "parents/profiles.hpp"
#include "parents/progress_carrier.hpp"
#include "parents/progress_file.hpp"
#include "parents/progress_transfer.hpp"
#include "platform/data_folder.hpp"
#include "platform/documents_folder.hpp"
#include "platform/log.hpp"
#include "support/game_driver.hpp"
#include "support/gate_hands.hpp"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // path below the folder -> bytes

// A missing file reads as an empty string, so callers compare contents without checking first that
// it exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below the folder, by its relative path.
Files Snapshot(const fs::path& folder) {
    Files files;
    // Walking a folder that does not exist would throw; here it counts as a folder with no files.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    return files;
}

// Encodes a record the way the game stores it, as a string that compares directly with what
// ReadFile gives.
std::string Bytes(const GameSaveData& record) {
    const auto bytes = save_file::Encode(record);
    return {bytes.begin(), bytes.end()};
}

// Picks the save carried for one child's folder, "" being the first child. A child who is not in
// the file, or is there without a save, gives "(none)", which shows clearly in a failed
// comparison.
std::string Bytes(const parents::CarriedProgress& progress, const std::string& folder) {
    for (const auto& save : progress.saves)
        if (save.folder == folder && save.bytes) return {save.bytes->begin(), save.bytes->end()};
    return "(none)";
}

GameSaveData Progress(int coins, int unlocked, std::vector<std::int32_t> stars) {
    GameSaveData p;
    p.UserValue = coins;
    p.unlockLevel1 = unlocked;
    p.saveStarsValue1 = std::move(stars);
    return p;
}

// What a new start of the game begins with.
void ForgetProcessState() {
    // These objects belong to the process, not to a folder, so they are put back to their starting
    // values by hand. Files on disk stay as they are.
    GameManager::Instance() = GameManager{};
    GameSaveData::Instance = std::make_shared<GameSaveData>();
    GameDataHelper::filePath.clear();
    GameDataHelper::gameLoadData = GameLoadData();
    parents::ResetCurrentSettings();
    parents::ResetProfileChoice();
}

class ProgressTransfer : public ::testing::Test {
protected:
    ProgressTransfer() {
        platform::SetLogToStderr(false);
        // The day is written into the progress file and its name, so it is held still; otherwise
        // two exports could differ just because midnight passed.
        parents::SetTodayForTests("2027-01-01");
        fs::create_directories(root);
        UseFolder(home);
    }
    // State and paths are let go before the folders are deleted, so nothing left over points into
    // them when the next test starts.
    ~ProgressTransfer() override {
        ForgetProcessState();
        platform::SetPersistentDataPath("");
        platform::SetDocumentsFolder("");
        parents::SetProgressCarrier(nullptr);
        parents::SetTodayForTests("");
        fs::remove_all(root);
    }
    // The game of this process plays on that data folder from now on, as after a fresh start.
    void UseFolder(const fs::path& folder) {
        // The order matters: old state goes first, then the path changes, and only then is the
        // current index asked for, so that it comes from the settings in the new folder and not
        // from the ones remembered before.
        ForgetProcessState();
        platform::SetPersistentDataPath(folder.string());
        parents::UseProfile(parents::CurrentProfileIndex());
    }
    // Two children who played: Mia (the data folder's own save) and Leo (child2), and settings
    // a parent changed.
    void TwoChildrenPlayed() {
        // Writes the files behind the running game's back, so the last step has to start it anew
        // on this folder to pick them up. Index 1 makes Leo the current child, which is why tests
        // then expect his 120 coins and not Mia's 450.
        parents::Settings s = parents::DefaultSettings();
        s.profiles[0].name = "Mia";
        s.profiles[0].levelsPlayed = 12;
        s.profiles.push_back({"Leo", "frog", "child2", 3, {{"2026-12-31", 600}}, 1});
        s.currentProfile = 1;
        s.language = "de";
        s.dailyMinutes = 30;
        s.music.volume = 40;
        ASSERT_TRUE(parents::SaveSettingsFile((home / "settings.json").string(), s));
        WriteFile(home / "GameDataFile.bin", Bytes(Progress(450, 4, {3, 2, 1})));
        WriteFile(home / "child2/GameDataFile.bin", Bytes(Progress(120, 2, {1})));
        UseFolder(home);
    }

    // The process number keeps test programs running side by side out of each other's folders.
    // This member must stay above the other two, which are built from it in order of declaration.
    fs::path root = fs::temp_directory_path() / ("tinytill-carry-" + std::to_string(::getpid()));
    fs::path home = root / "home";
    fs::path away = root / "away";
};

TEST_F(ProgressTransfer, AFileMadeHereLoadsOnAFreshFolderByteForByte) {
    TwoChildrenPlayed();
    // Taken before the export, it serves twice: to show that exporting writes nothing here, and as
    // the bytes expected on the other folder.
    const Files before = Snapshot(home);
    const std::string file = parents::ExportProgress();
    EXPECT_EQ(Snapshot(home), before) << "making the file changes nothing";

    UseFolder(away);
    const parents::ImportResult result = parents::ImportProgress(file);
    ASSERT_TRUE(result.loaded);
    EXPECT_FALSE(result.notKept);
    for (const char* name : {"settings.json", "GameDataFile.bin", "child2/GameDataFile.bin"})
        EXPECT_EQ(ReadFile(away / name), before.at(name)) << name;
    // The game plays on as the file's current child, with that child's progress.
    EXPECT_EQ(parents::CurrentProfile().name, "Leo");
    EXPECT_EQ(GameSaveData::Instance->UserValue, 120);
    EXPECT_EQ(parents::CurrentSettings().dailyMinutes, 30);
    // A file made on the new folder is the same file again.
    EXPECT_EQ(parents::ExportProgress(), file);
}

// Builds a file whose checksum is right around a damaged content, so that the check behind
// the checksum is what refuses it.
std::string FileWith(const std::string& settingsText, std::vector<parents::CarriedSave> saves) {
    return parents::WriteProgressFile(settingsText, saves, "2027-01-01");
}

TEST_F(ProgressTransfer, ADamagedFileIsRefusedAndNothingChanges) {
    TwoChildrenPlayed();
    const std::string good = parents::ExportProgress();
    const std::string settingsText = parents::SettingsToJson(parents::CurrentSettings());
    const auto saveBytes = [](const GameSaveData& p) { return save_file::Encode(p); };
    std::string flipped = good;
    // Flips the lowest bit of one character inside the saves, which keeps the length the same, so
    // only the content can give the change away.
    flipped[flipped.find("\"saves\"") + 40] ^= 0x01;
    // Overwrites the first two digits after "crc32:" (6 characters) with "00", or with "11" if
    // they were "00" already, so the sum is sure to change.
    std::string wrongSum = good;
    wrongSum.replace(wrongSum.find("crc32:") + 6, 2,
                     wrongSum.substr(wrongSum.find("crc32:") + 6, 2) == "00" ? "11" : "00");
    // The 12 characters are exactly the text "version": 1 with its quotes. A later version has to
    // be reported as Newer, so that a parent is not told that the file is broken.
    std::string newer = good;
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    // Half an encoded save. The checksum is worked out over it afterwards and is right, so only
    // parsing the save itself can refuse it.
    std::vector<std::uint8_t> notASave = saveBytes(Progress(1, 1, {}));
    notASave.resize(notASave.size() / 2);
    // A folder name from the file becomes a path below the data folder, and ".." would lead out of
    // it, so the load has to refuse the whole file.
    parents::Settings evil = parents::CurrentSettings();
    evil.profiles[1].folder = "../elsewhere";

    struct Case {
        const char* what;
        std::string file;
        parents::ProgressFileProblem problem;
    };
    // NotOurs is for content that does not show itself as a progress file, Damaged for one that
    // does but can't be used. The file cut in half still counts as Damaged, although it is no
    // longer complete JSON. "child3" is refused because the settings beside it know only the first
    // child and "child2".
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), parents::ProgressFileProblem::Damaged},
        {"a flipped byte", flipped, parents::ProgressFileProblem::Damaged},
        {"a wrong checksum", wrongSum, parents::ProgressFileProblem::Damaged},
        {"a newer version", newer, parents::ProgressFileProblem::Newer},
        {"a save that does not parse", FileWith(settingsText, {{"", notASave}}),
         parents::ProgressFileProblem::Damaged},
        {"a save of no child", FileWith(settingsText, {{"child3", saveBytes(Progress(5, 1, {}))}}),
         parents::ProgressFileProblem::Damaged},
        {"two saves of one child",
         FileWith(settingsText, {{"", saveBytes(Progress(5, 1, {}))}, {"", std::nullopt}}),
         parents::ProgressFileProblem::Damaged},
        {"a child's folder outside the data folder", FileWith(parents::SettingsToJson(evil), {}),
         parents::ProgressFileProblem::Damaged},
        {"settings that are not JSON", FileWith("{\"music\": ", {}),
         parents::ProgressFileProblem::Damaged},
        {"a volume out of range", FileWith("{\"music\": {\"on\": true, \"volume\": 900}}", {}),
         parents::ProgressFileProblem::Damaged},
        {"another program's JSON", "{\"format\": \"photos\", \"version\": 1}",
         parents::ProgressFileProblem::NotOurs},
        {"not text at all", std::string("\x89PNG\r\n\x1a\n", 8),
         parents::ProgressFileProblem::NotOurs},
        {"empty", "", parents::ProgressFileProblem::NotOurs},
    };
    // Taken once for all rows: every file is checked as a whole before anything is written, so the
    // folder must look the same after each refusal.
    const Files before = Snapshot(home);
    for (const Case& c : cases) {
        const parents::ImportResult result = parents::ImportProgress(c.file);
        EXPECT_FALSE(result.loaded) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
        EXPECT_EQ(Snapshot(home), before) << c.what << " changed a file";
        // The files alone are not enough; the child and the coins in memory must not move either.
        EXPECT_EQ(parents::CurrentProfile().name, "Leo") << c.what;
        EXPECT_EQ(GameSaveData::Instance->UserValue, 120) << c.what;
    }
    // A refused load replaced nothing, so it must not leave a step back to offer.
    EXPECT_FALSE(parents::CanUndoImport());
}

TEST_F(ProgressTransfer, UndoBringsBackTheProgressTheLoadReplaced) {
    // Another tablet: one child, Ada, far along.
    parents::Settings other = parents::DefaultSettings();
    other.profiles[0].name = "Ada";
    ASSERT_TRUE(parents::SaveSettingsFile((away / "settings.json").string(), other));
    WriteFile(away / "GameDataFile.bin", Bytes(Progress(900, 9, {3, 3, 3, 3})));
    // Exporting works on the folder in use, so the game moves to the other tablet's folder for it
    // and comes back through TwoChildrenPlayed.
    UseFolder(away);
    const std::string adasFile = parents::ExportProgress();

    TwoChildrenPlayed();
    const Files before = Snapshot(home);
    ASSERT_TRUE(parents::ImportProgress(adasFile).loaded);
    EXPECT_EQ(parents::CurrentProfile().name, "Ada");
    EXPECT_EQ(GameSaveData::Instance->UserValue, 900);
    // A load replaces the whole set of children: the save of a child who is not in the file leaves
    // its place, and the undo has to put it back.
    EXPECT_FALSE(fs::exists(home / "child2/GameDataFile.bin")) << "Leo is not in Ada's file";
    ASSERT_TRUE(parents::CanUndoImport());

    ASSERT_TRUE(parents::UndoImport());
    EXPECT_FALSE(parents::CanUndoImport());
    const Files after = Snapshot(home);
    // Goes through the files from before the load only, so files that the load or the undo added
    // are not counted as a fault.
    for (const auto& [name, bytes] : before) {
        if (name.ends_with(".prev")) continue;  // the steps back went with the load
        // A file that did not come back is compared as "", which reports its name instead of
        // throwing out of the loop.
        EXPECT_EQ(after.count(name) ? after.at(name) : "", bytes) << name;
    }
    EXPECT_EQ(parents::CurrentProfile().name, "Leo");
    EXPECT_EQ(GameSaveData::Instance->UserValue, 120);
}

// The name must match from end to end, with digits in the day: a "1a" month, an empty day, a
// further ending or a " (1)" before the ending all fail. The day comes back through the pointer,
// which may be left out.
TEST(ProgressFileName, NamesTheDayAndKnowsItsOwn) {
    EXPECT_EQ(parents::ProgressFileName("2027-01-01"), "TinyTill-progress-2027-01-01.tinytill");
    std::string day;
    EXPECT_TRUE(parents::IsProgressFileName("TinyTill-progress-2026-12-24.tinytill", &day));
    EXPECT_EQ(day, "2026-12-24");
    for (const char* other :
         {"TinyTill-progress-2026-12-24.tinytill.part", "TinyTill-progress-.tinytill",
          "TinyTill-progress-2026-1a-24.tinytill", "notes.txt",
          "TinyTill-progress-2026-12-24 (1).tinytill"})
        EXPECT_FALSE(parents::IsProgressFileName(other)) << other;
}

// The corner played: a parent saves on one computer and loads on another.
class CornerCarry : public ProgressTransfer {
protected:
    // The documents folder in a home of the test's own, as a grown-up's "~/Documents".
    CornerCarry() {
        // The base fixture is already built, so its root folder can serve as the home. The old
        // value is kept to be put back, since the environment is shared by the whole process. With
        // HOME set this way the corner's notes can say "~/Documents".
        if (const char* home = std::getenv("HOME")) realHome = home;
        ::setenv("HOME", root.c_str(), 1);
        platform::SetDocumentsFolder((root / "Documents").string());
    }
    ~CornerCarry() override { ::setenv("HOME", realHome.c_str(), 1); }
    // Goes the parent's way from the menu through the gate and opens the progress panel, with a
    // frame after each step so that the tap takes effect. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    void OpenCorner(GameDriver& game) {
        game.Load("Menu");
        ASSERT_TRUE(game.Tap("ParentsBtn"));
        game.RunFrames(1);
        ASSERT_TRUE(gate_hands::PassGate(game.engine()));
        game.RunFrames(1);
        ASSERT_EQ(game.engine().sceneName(), "ParentsCorner");
        ASSERT_FALSE(game.IsShown("SaveProgressFile")) << "the panel opens on a tap";
        ASSERT_TRUE(game.Tap("CornerPlates/ProgressFileBtn"));
        game.RunFrames(1);
    }
    std::string realHome;
};

TEST_F(CornerCarry, SavedOnOneComputerAndLoadedOnAnother) {
    TwoChildrenPlayed();
    const fs::path saved = root / "Documents/TinyTill-progress-2027-01-01.tinytill";
    {
        // The braces end this game before the folder is changed, so that the two computers never
        // run at once.
        GameDriver game(home.string());
        OpenCorner(game);
        EXPECT_FALSE(game.IsShown("UndoProgressLoad")) << "nothing to undo yet";
        ASSERT_TRUE(game.Tap("SaveProgressFile"));
        game.RunFrames(1);
        ASSERT_TRUE(fs::exists(saved));
        EXPECT_EQ(game.Label("ProgressNote"), "Saved in ~/Documents");
    }
    // An older file in the folder is not the one taken.
    WriteFile(root / "Documents/TinyTill-progress-2026-11-30.tinytill", "old");

    UseFolder(away);
    {
        GameDriver game(away.string());
        OpenCorner(game);
        // A fresh folder has one child under the default name; it is read here so that the change
        // to "Leo" below can only come from the load.
        EXPECT_EQ(game.Label("ChildName"), "Fox");
        ASSERT_TRUE(game.Tap("LoadProgressFile"));
        game.RunFrames(2);
        // The note is in German because the file's settings, with language "de", already apply
        // when it is written.
        EXPECT_EQ(game.Label("ProgressNote"), "Geladen: TinyTill-progress-2027-01-01.tinytill");
        // The corner shows the children of the file, in the file's language from the next screen.
        EXPECT_TRUE(game.IsShown("UndoProgressLoad"));
        ASSERT_TRUE(game.Tap("CloseProgressFile"));
        game.RunFrames(1);
        EXPECT_FALSE(game.IsShown("SaveProgressFile"));
        EXPECT_EQ(game.Label("ChildName"), "Leo");
        EXPECT_TRUE(game.IsShown("CornerPlates/ChildTab1"));
    }
    // The saves are the file's; so are the settings, but for the seconds played since the load.
    const parents::ProgressFileRead file = parents::ReadProgressFile(ReadFile(saved));
    ASSERT_TRUE(file.progress);
    // Compared with the saves read out of the file itself, so the check covers the whole way from
    // the first computer's folder.
    EXPECT_EQ(ReadFile(away / "GameDataFile.bin"), Bytes(*file.progress, ""));
    EXPECT_EQ(ReadFile(away / "child2/GameDataFile.bin"), Bytes(*file.progress, "child2"));
    parents::Settings onDisk = parents::LoadSettingsFile((away / "settings.json").string());
    // The running game adds play time to the current child, so the seconds are emptied on both
    // sides before comparing. That Leo's 600 seconds are carried over is left to the byte-for-byte
    // test.
    for (auto& profile : onDisk.profiles) profile.secondsPerDay.clear();
    parents::Settings carried = file.progress->settings;
    for (auto& profile : carried.profiles) profile.secondsPerDay.clear();
    EXPECT_EQ(onDisk, carried);
    EXPECT_EQ(onDisk.profiles[1].name, "Leo");
}

// This test puts no file in the documents folder, and the note has to name the place searched, so
// that a parent knows where to copy the file.
TEST_F(CornerCarry, WithNoFileTheCornerSaysWhereItLooked) {
    GameDriver game(home.string());
    OpenCorner(game);
    ASSERT_TRUE(game.Tap("LoadProgressFile"));
    game.RunFrames(1);
    EXPECT_EQ(game.Label("ProgressNote"), "No progress file in ~/Documents");
}

}  // namespace
