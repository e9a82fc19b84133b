#include "core/settings.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace {

using parents::Settings;

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Settings SomethingOfEverything() {
    Settings s = parents::DefaultSettings();
    s.music = {false, 40};
    s.effects = {true, 0};
    s.voice = {false, 75};
    s.language = "pt-BR";
    s.currency = "pound";
    s.dailyMinutes = 30;
    s.adsOff = true;
    s.rateAddress = "https://shop.example.org/tinytill?x=1&y=2";
    s.profiles[0].name = "Mia";
    s.profiles[0].levelsPlayed = 12;
    s.profiles[0].secondsPerDay = {{"2026-12-23", 600}, {"2026-12-24", 95}};
    s.profiles[0].lastCategory = 2;
    s.profiles.push_back({"Jonas \xC3\xBC", "frog", "child2", 3, {}, 3});
    s.currentProfile = 1;
    return s;
}

// Points the game's data folder at a test folder and forgets the loaded settings around a test.
class SettingsInDataFolder : public ::testing::Test {
protected:
    SettingsInDataFolder() {
        platform::SetPersistentDataPath(folder.path());
        parents::ResetCurrentSettings();
    }
    ~SettingsInDataFolder() override {
        platform::SetPersistentDataPath("");
        parents::ResetCurrentSettings();
    }
    TempFolder folder;
};

TEST_F(SettingsInDataFolder, SettingsSurviveARestart) {
    parents::CurrentSettings() = SomethingOfEverything();
    ASSERT_TRUE(parents::SaveCurrentSettings());
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));

    parents::ResetCurrentSettings();  // as a new start of the game would
    EXPECT_EQ(parents::CurrentSettings(), SomethingOfEverything());
}

TEST_F(SettingsInDataFolder, AFirstStartHasTheDefaultsAndWritesNothing) {
    platform::LogCapture log;
    const Settings& s = parents::CurrentSettings();
    EXPECT_EQ(s, parents::DefaultSettings());
    EXPECT_TRUE(s.music.on && s.effects.on && s.voice.on);
    EXPECT_EQ(s.dailyMinutes, 0);
    ASSERT_EQ(s.profiles.size(), 1u);
    EXPECT_EQ(s.profiles[0].folder, "");  // the first child keeps the save already there
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

TEST_F(SettingsInDataFolder, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
    const std::string tooLarge = "{\"language\": \"" + std::string(70 * 1024, 'a') + "\"}";
    for (const std::string& damaged :
         {std::string("{\"music\": {\"on\": fal"), std::string(""), std::string("[1, 2]"),
          std::string("\"adsOff\""), std::string("\xff\xfe{}"), tooLarge}) {
        SCOPED_TRACE(damaged.substr(0, 30));
        std::filesystem::remove(folder / "settings.json.bad");
        parents::ResetCurrentSettings();
        WriteText(folder / "settings.json", damaged);

        platform::LogCapture log;
        EXPECT_EQ(parents::CurrentSettings(), parents::DefaultSettings());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("Settings file damaged"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
        EXPECT_EQ(ReadText(folder / "settings.json.bad"), damaged);

        // The next save writes a good file again; the damaged one stays aside.
        ASSERT_TRUE(parents::SaveCurrentSettings());
        parents::ResetCurrentSettings();
        EXPECT_EQ(parents::CurrentSettings(), parents::DefaultSettings());
        EXPECT_EQ(ReadText(folder / "settings.json.bad"), damaged);
    }
}

TEST_F(SettingsInDataFolder, AFailedWriteSaysSoAndKeepsTheSettingsInMemory) {
    // The data folder's place is taken by a plain file: nothing can be written below it.
    WriteText(folder / "blocked", "");
    platform::SetPersistentDataPath(folder / "blocked");
    parents::CurrentSettings().dailyMinutes = 15;

    platform::LogCapture log;
    for (int write = 0; write < 5; ++write) EXPECT_FALSE(parents::SaveCurrentSettings());
    ASSERT_EQ(log.Lines().size(), 1u) << "a streak of failures is told once";
    EXPECT_NE(log.Lines()[0].find("Settings file not written"), std::string::npos);
    EXPECT_EQ(parents::CurrentSettings().dailyMinutes, 15);

    // Mended: the next write works and says so, once; a new streak is told again.
    std::filesystem::remove(folder / "blocked");
    for (int write = 0; write < 3; ++write) EXPECT_TRUE(parents::SaveCurrentSettings());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1], "Settings file written again");
    EXPECT_EQ(parents::LoadSettingsFile(folder / "blocked/settings.json").dailyMinutes, 15);
    std::filesystem::remove_all(folder / "blocked");
    WriteText(folder / "blocked", "");
    EXPECT_FALSE(parents::SaveCurrentSettings());
    EXPECT_EQ(log.Lines().size(), 3u);
}

// A settings file the game cannot read (another user's, a pipe) is never written over: it goes
// aside whole, and the children whose games are in the folder are still there; when even that
// cannot be done, the game keeps its settings in memory and leaves the file alone.
struct UnreadableSettings {
    const char* name;
    bool canBeMoved;
};

class UnreadableSettingsFile : public ::testing::TestWithParam<UnreadableSettings> {
protected:
    ~UnreadableSettingsFile() override {
        platform::SetPersistentDataPath("");
        parents::ResetCurrentSettings();
    }
    TempFolder folder;
};

// A folder so deep that "settings.json" still fits in a path but "settings.json.bad" does not.
std::string FolderTooDeepToMoveAside(const std::string& top) {
    std::string path = top;
    const std::size_t room = PATH_MAX - 1 - std::string("/settings.json").size();
    while (path.size() < room) {
        path += "/" + std::string(std::min<std::size_t>(200, room - path.size() - 1), 'd');
        std::filesystem::create_directory(path);
    }
    return path;
}

TEST_P(UnreadableSettingsFile, IsNeverWrittenOver) {
    const std::string data =
        GetParam().canBeMoved ? folder.path() : FolderTooDeepToMoveAside(folder.path());
    platform::SetPersistentDataPath(data);
    parents::ResetCurrentSettings();
    const std::string settings = data + "/settings.json";
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    // (The folder too deep to move aside has no room for a child's folder.)
    if (GetParam().canBeMoved) {
        std::filesystem::create_directories(data + "/child2");
        WriteText(data + "/child2/GameDataFile.bin", "a game");
    }

    platform::LogCapture log;
    if (GetParam().canBeMoved) {
        ASSERT_EQ(parents::CurrentSettings().profiles.size(), 2u) << "the second child is known";
        EXPECT_EQ(parents::CurrentSettings().profiles[1].folder, "child2");
        // Read again (as a new start does) before anything was written: still known.
        parents::ResetCurrentSettings();
        ASSERT_EQ(parents::CurrentSettings().profiles.size(), 2u);
    }
    parents::CurrentSettings().dailyMinutes = 30;
    for (int write = 0; write < 3; ++write)
        EXPECT_EQ(parents::SaveCurrentSettings(), GetParam().canBeMoved);

    ASSERT_EQ(log.Lines().size(), 1u) << "said once";
    if (GetParam().canBeMoved) {
        EXPECT_NE(log.Lines()[0].find("the old file is kept as " + settings + ".bad"),
                  std::string::npos)
            << log.Lines()[0];
        EXPECT_TRUE(std::filesystem::is_fifo(settings + ".bad"));
        EXPECT_EQ(parents::LoadSettingsFile(settings).dailyMinutes, 30);
    } else {
        EXPECT_NE(log.Lines()[0].find("will not write over it"), std::string::npos)
            << log.Lines()[0];
        EXPECT_TRUE(std::filesystem::is_fifo(settings));
        EXPECT_EQ(parents::CurrentSettings().dailyMinutes, 30) << "kept in memory";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableSettingsFile,
                         ::testing::Values(UnreadableSettings{"MovedAside", true},
                                           UnreadableSettings{"CannotBeMoved", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One field gone wrong costs only that field: the rest of the parent's choices stay.
TEST(SettingsFields, AnUnusableFieldKeepsItsDefaultAndTheOthersStay) {
    struct Case {
        const char* field;  // JSON text of one or more fields, added beside "adsOff": true
        void (*check)(const Settings&);
    };
    const Case cases[] = {
        {R"("music": {"on": false, "volume": 250})",
         [](const Settings& s) {
             EXPECT_EQ(s.music, (parents::SoundSetting{false, 100}));
         }},
        {R"("voice": {"volume": 18446744073709551615})",
         [](const Settings& s) { EXPECT_EQ(s.voice.volume, 100); }},
        {R"("effects": {"volume": 50.5, "on": "no"})",
         [](const Settings& s) { EXPECT_EQ(s.effects, parents::SoundSetting{}); }},
        {R"("dailyMinutes": 20)", [](const Settings& s) { EXPECT_EQ(s.dailyMinutes, 0); }},
        {R"("dailyMinutes": 45)", [](const Settings& s) { EXPECT_EQ(s.dailyMinutes, 45); }},
        {R"("language": "../../etc")", [](const Settings& s) { EXPECT_EQ(s.language, ""); }},
        {R"("currency": "../euro")", [](const Settings& s) { EXPECT_EQ(s.currency, ""); }},
        {R"("currency": 3)", [](const Settings& s) { EXPECT_EQ(s.currency, ""); }},
        {R"("currency": "euro")", [](const Settings& s) { EXPECT_EQ(s.currency, "euro"); }},
        {R"("rateAddress": "https://a.example/\n rm")",
         [](const Settings& s) { EXPECT_EQ(s.rateAddress, ""); }},
        {R"("profiles": [{"name": "A", "picture": "frog", "folder": "../elsewhere"},
                         {"name": "B", "picture": "dragon", "folder": "b"}])",
         [](const Settings& s) {
             // The bad folder drops its profile; an unknown picture only falls back to the
             // first one no other child has.
             ASSERT_EQ(s.profiles.size(), 1u);
             EXPECT_EQ(s.profiles[0].name, "B");
             EXPECT_EQ(s.profiles[0].picture, "fox");
         }},
        {R"("profiles": [{"folder": ""}, {"folder": "x"}, {"folder": "x"}, {"folder": "c"},
                         {"folder": "d"}, {"folder": "e"}], "currentProfile": 3)",
         [](const Settings& s) {
             // Two children never share a save file, and there are at most four.
             ASSERT_EQ(s.profiles.size(), 4u);
             EXPECT_EQ(s.profiles[1].folder, "x");
             EXPECT_EQ(s.profiles[3].folder, "d");
             EXPECT_EQ(s.currentProfile, 3);
         }},
        {R"("profiles": [{"folder": "", "lastCategory": 4}, {"folder": "b", "lastCategory": "3"},
                         {"folder": "c", "lastCategory": -1}, {"folder": "d", "lastCategory": 3}])",
         [](const Settings& s) {
             // Only a category there is; the selection then opens as at a first start.
             ASSERT_EQ(s.profiles.size(), 4u);
             for (int i = 0; i < 3; ++i) EXPECT_EQ(s.profiles[i].lastCategory, 0) << i;
             EXPECT_EQ(s.profiles[3].lastCategory, 3);
         }},
        {R"("profiles": [], "currentProfile": 2)",
         [](const Settings& s) {
             EXPECT_EQ(s.profiles, parents::DefaultSettings().profiles);
             EXPECT_EQ(s.currentProfile, 0);
         }},
        {R"("profiles": [{"folder": "", "secondsPerDay": {"2026-12-24": 60, "yesterday": 5,
                                                          "2026-12-23": -1}}])",
         [](const Settings& s) {
             ASSERT_EQ(s.profiles.size(), 1u);
             EXPECT_EQ(s.profiles[0].secondsPerDay,
                       (std::vector<std::pair<std::string, std::int64_t>>{{"2026-12-24", 60}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto parsed =
            parents::ParseSettings(std::string("{\"adsOff\": true, ") + c.field + "}");
        EXPECT_FALSE(parsed.damaged);
        EXPECT_TRUE(parsed.settings.adsOff);
        c.check(parsed.settings);
    }
}

// A child's folder is one plain name below the data folder: whatever a settings file says, no
// save of a child is ever written outside it or into another child's folder. The first child's
// empty folder is the data folder itself, so a second empty one is another child's file.
TEST(SettingsFields, AChildsFolderIsOnePlainNameBelowTheDataFolder) {
    const std::string hostile[] = {
        "/x",  "/",   "..", ".", "a/../b",  "a/b",       "a\\\\b",    "c:",
        "a b", "a.b", "~",  "",  "\\u0001", "a\\u001fb", "child\\n2", std::string(33, 'a'),
    };
    for (const std::string& folder : hostile) {
        SCOPED_TRACE("folder \"" + folder + "\"");
        const auto parsed = parents::ParseSettings(
            R"({"profiles": [{"folder": "", "name": "First"}, {"folder": ")" + folder +
            R"(", "name": "Other"}], "currentProfile": 1})");
        EXPECT_FALSE(parsed.damaged);
        ASSERT_EQ(parsed.settings.profiles.size(), 1u);
        EXPECT_EQ(parsed.settings.profiles[0].name, "First");
        EXPECT_EQ(parsed.settings.currentProfile, 0);
    }
    for (const std::string& folder :
         std::vector<std::string>{"child2", "a-b_C9", std::string(32, 'z')}) {
        SCOPED_TRACE("folder \"" + folder + "\"");
        const auto parsed = parents::ParseSettings(R"({"profiles": [{"folder": ""}, {"folder": ")" +
                                                   folder + R"("}]})");
        ASSERT_EQ(parsed.settings.profiles.size(), 2u);
        EXPECT_EQ(parsed.settings.profiles[1].folder, folder);
    }
}

// A name is at most 40 bytes (a letter of two bytes counts twice) and holds no control
// character; a name that is not is dropped and the child goes by the picture's name.
TEST(SettingsFields, ANameIsFortyBytesOfPrintableText) {
    struct Case {
        std::string name;  // as JSON text
        bool kept;
    };
    std::string umlauts;
    for (int i = 0; i < 20; ++i) umlauts += "\xC3\xBC";
    const Case cases[] = {
        {std::string(40, 'n'), true}, {std::string(41, 'n'), false}, {umlauts, true},
        {umlauts + "n", false},       {"Mia\\u0010", false},         {"Mia\\u001f", false},
        {"Mia\\u001b[2J", false},     {"Mia\\u007f", false},         {"Mia Lou", true},
        {"\\u0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        const auto parsed =
            parents::ParseSettings(R"({"profiles": [{"folder": "", "name": ")" + c.name + "\"}]}");
        ASSERT_EQ(parsed.settings.profiles.size(), 1u);
        EXPECT_EQ(!parsed.settings.profiles[0].name.empty(), c.kept);
    }
}

// Play time is kept per day under "YYYY-MM-DD"; any other key is dropped and the days that
// are well formed stay, with at most a whole day's seconds.
TEST(SettingsFields, PlayTimeIsKeptOnlyUnderWellFormedDays) {
    for (const char* day : {"2026-1-240", "2026/12/24", "2026-12-2a", "2026-12-24 ", "x026-12-24",
                            "20261-2-24", "2026-12-244", "2026-12_24", "2026-123-4", ""}) {
        SCOPED_TRACE(std::string("day \"") + day + "\"");
        const auto parsed = parents::ParseSettings(
            std::string(R"({"profiles": [{"folder": "", "secondsPerDay": {")") + day +
            R"(": 60, "2026-12-23": 30}}]})");
        ASSERT_EQ(parsed.settings.profiles.size(), 1u);
        EXPECT_EQ(parsed.settings.profiles[0].secondsPerDay,
                  (std::vector<std::pair<std::string, std::int64_t>>{{"2026-12-23", 30}}));
    }
    const auto parsed = parents::ParseSettings(
        R"({"profiles": [{"folder": "", "secondsPerDay": {"2026-12-20": 0, "2026-12-21": 86400,
                                                          "2026-12-22": 86401}}]})");
    ASSERT_EQ(parsed.settings.profiles.size(), 1u);
    EXPECT_EQ(parsed.settings.profiles[0].secondsPerDay,
              (std::vector<std::pair<std::string, std::int64_t>>{{"2026-12-20", 0},
                                                                 {"2026-12-21", 86400}}));
}

TEST_F(SettingsInDataFolder, IgnoredFieldsAreLoggedButTheFileStays) {
    WriteText(folder / "settings.json", R"({"dailyMinutes": 7, "language": "de"})");
    platform::LogCapture log;
    EXPECT_EQ(parents::CurrentSettings().language, "de");
    EXPECT_EQ(log.Count("Settings file " + (folder / "settings.json") +
                        ": ignored dailyMinutes: not one of 0, 15, 30, 45, 60"),
              1);
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
}

// Settings read and written back read back the same, without a word: whatever the file left
// out or held that could not be used, the next start meets no problem.
TEST(SettingsFields, WhatIsReadAndWrittenBackReadsBackTheSame) {
    const char* files[] = {
        R"({"profiles": [{"name": "Mia", "folder": ""}]})",
        R"({"profiles": [{"folder": ""}, {"folder": "child2", "picture": "fox"}]})",
        R"({"profiles": [{"folder": "", "picture": "dragon"}, {"folder": "child3"}]})",
        R"({"profiles": [{"folder": "", "picture": 7, "secondsPerDay": {"2026-13-40": 5}}]})",
        R"({"profiles": [{"folder": "child2"}], "currentProfile": 3, "dailyMinutes": 20})",
        R"({"music": {"volume": 101}, "language": "no such language!"})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        const parents::SettingsParseResult first = parents::ParseSettings(text);
        const parents::SettingsParseResult again =
            parents::ParseSettings(parents::SettingsToJson(first.settings));
        EXPECT_EQ(again.settings, first.settings);
        EXPECT_TRUE(again.problems.empty()) << again.problems.front();
        for (const parents::Profile& profile : first.settings.profiles)
            EXPECT_FALSE(profile.picture.empty());
    }
}

}  // namespace
