// The grown-ups' screens played as a parent and a child would: the daily play time ending at the
// till, the break screen, the parents' corner and its settings, and choosing a child.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "app/bot/till_bot.hpp"
#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/language_choice.hpp"
#include "menus/on_den.hpp"
#include "menus/selection_scene.hpp"
#include "parents/game_settings.hpp"
#include "parents/level_record.hpp"
#include "parents/play_time.hpp"
#include "parents/profiles.hpp"
#include "platform/audio_source.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "support/game_driver.hpp"
#include "support/gate_hands.hpp"
#include "till/call_again_all.hpp"
#include "voice/speaker.hpp"

namespace {

constexpr const char* kToday = "2026-12-24";

// What a new start of the game begins with.
void ForgetProcessState() {
    GameManager::Instance() = GameManager{};
    GameSaveData::Instance = std::make_shared<GameSaveData>();
    GameDataHelper::filePath.clear();
    OnDen::IsSoundCreated = false;
    SelectionScene::IsLoading = false;
    SelectionScene::LevelNo = 0;
    parents::ResetCurrentSettings();
    parents::ResetProfileChoice();
    parents::ResetPlayOn();
    GameSettings::SetAdsOn(true);
}

class ParentsPlay : public ::testing::Test {
protected:
    ParentsPlay() {
        platform::SetLogToStderr(false);
        ForgetProcessState();
        parents::SetTodayForTests(kToday);
        game.emplace(folder);
    }
    ~ParentsPlay() override {
        game.reset();
        ForgetProcessState();
        parents::SetTodayForTests("");
        std::filesystem::remove_all(folder);
    }
    // Starts the game again on the same folder, as after closing it.
    void Restart() {
        game.reset();
        ForgetProcessState();
        game.emplace(folder);
    }
    void WriteSettings(const parents::Settings& s) {
        ASSERT_TRUE(parents::SaveSettingsFile(folder + "/settings.json", s));
        parents::ResetCurrentSettings();
    }
    parents::Settings SettingsOnDisk() {
        return parents::LoadSettingsFile(folder + "/settings.json");
    }
    void WriteProgress(const std::string& file, const GameSaveData& progress) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        const auto bytes = save_file::Encode(progress);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    std::string Label(const std::string& name) { return game->Label(name); }
    bool OnScene(const char* name) { return game->engine().sceneName() == name; }
    // Taps the button and, as a grown-up, answers the gate that opens.
    void TapPastTheGate(const std::string& button) {
        ASSERT_TRUE(game->Tap(button));
        game->RunFrames(1);
        ASSERT_TRUE(gate_hands::PassGate(game->engine())) << "no gate after " << button;
        game->RunFrames(1);
    }

    std::string folder = (std::filesystem::temp_directory_path() /
                          ("tinytill-parents-" + std::to_string(::getpid())))
                             .string();
    std::optional<GameDriver> game;
};

TEST_F(ParentsPlay, TheDailyPlayTimeEndsAfterTheCustomerAtTheTill) {
    parents::Settings s = parents::DefaultSettings();
    s.dailyMinutes = 15;
    s.profiles[0].secondsPerDay = {{kToday, 15 * 60 - 30}};  // 30 seconds of play left
    WriteSettings(s);
    game->Load("Menu");
    TillBot& bot = TillBot::Attach(game->engine());

    ASSERT_TRUE(game->RunUntil([] { return parents::BreakIsDue(); }, 60));
    ASSERT_TRUE(OnScene("CashierCounter")) << "the time ran out on " << game->engine().sceneName();
    const int servedBefore = CallAgainAll::CustomerCount;
    // The customer at the till is served to the end; then the break, and no one else comes.
    ASSERT_TRUE(game->RunUntil([&] { return OnScene("TimeForABreak"); }, 90))
        << "stuck after '" << bot.lastRule() << "'";
    EXPECT_EQ(CallAgainAll::CustomerCount, servedBefore + 1);
    EXPECT_TRUE(game->IsShown("BreakText"));
    EXPECT_EQ(Label("BreakText"), "Time for a break");
    EXPECT_GE(parents::SecondsOn(SettingsOnDisk().profiles[0], kToday), 15 * 60);

    // Play time on the break screen does not count, and the bot finds nothing to do there.
    game->RunSeconds(10);
    EXPECT_TRUE(OnScene("TimeForABreak"));
    // A restart does not get round it: the game opens on the break again.
    bot.SetEnabled(false);
    Restart();
    game->Load("Menu");
    game->RunFrames(1);
    EXPECT_TRUE(OnScene("TimeForABreak"));
}

// Two weeks of play on record and the clock set back to before them: the time still counts,
// and the break still comes.
TEST_F(ParentsPlay, TheDailyPlayTimeHoldsWhenTheClockIsSetBack) {
    parents::Settings s = parents::DefaultSettings();
    s.dailyMinutes = 15;
    for (int back = 13; back >= 0; --back)
        s.profiles[0].secondsPerDay.emplace_back(parents::DaysBefore(kToday, back), 600);
    s.profiles[0].secondsPerDay.back().second = 15 * 60 - 20;  // 20 seconds left today
    WriteSettings(s);
    game->Load("Menu");
    game->RunSeconds(5);
    parents::SetTodayForTests("2026-11-30");

    ASSERT_TRUE(game->RunUntil([&] { return OnScene("TimeForABreak"); }, 40));
    const parents::Settings onDisk = SettingsOnDisk();
    EXPECT_LE(onDisk.profiles[0].secondsPerDay.size(), 14u);
    EXPECT_GE(parents::SecondsOn(onDisk.profiles[0], kToday), 15 * 60);
}

// The clock moved while a child plays, by a grown-up, the network or a journey: within the
// day, or back across midnight by a zone further west, the time counts on the same day; a new
// day (forward across midnight) starts afresh, with the record still two weeks long.
struct ClockMove {
    const char* name;
    const char* zoneAfter;     // the process's time zone after the move
    std::time_t secondsMoved;  // how far the clock jumps
    bool breakComes;
};

class ClockMoves : public ParentsPlay, public ::testing::WithParamInterface<ClockMove> {
protected:
    ~ClockMoves() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        parents::SetClockForTests(nullptr);
    }
};

TEST_P(ClockMoves, TheDailyPlayTimeHolds) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    parents::SetTodayForTests("");
    std::time_t moved = 0;
    constexpr std::time_t kDec24At2 = 1'798'077'600;  // 2026-12-24 02:00 UTC
    parents::SetClockForTests(
        [&] { return kDec24At2 + moved + static_cast<std::time_t>(game->seconds()); });
    parents::Settings s = parents::DefaultSettings();
    s.dailyMinutes = 15;
    for (int back = 13; back >= 0; --back)
        s.profiles[0].secondsPerDay.emplace_back(parents::DaysBefore(kToday, back), 600);
    s.profiles[0].secondsPerDay.back().second = 15 * 60 - 20;
    WriteSettings(s);
    game->Load("Menu");
    game->RunSeconds(5);

    moved = GetParam().secondsMoved;
    ::setenv("TZ", GetParam().zoneAfter, 1);
    ::tzset();
    EXPECT_EQ(game->RunUntil([&] { return OnScene("TimeForABreak"); }, 40), GetParam().breakComes);
    parents::SaveCurrentSettings();
    EXPECT_LE(SettingsOnDisk().profiles[0].secondsPerDay.size(), 14u);
}

INSTANTIATE_TEST_SUITE_P(Table, ClockMoves,
                         ::testing::Values(ClockMove{"ForwardWithinTheDay", "UTC0", 3 * 3600, true},
                                           ClockMove{"BackAWeek", "UTC0", -7 * 24 * 3600, true},
                                           ClockMove{"ZoneFurtherWest", "PST8", 0, true},
                                           ClockMove{"ForwardToANewDay", "UTC0", 24 * 3600, false},
                                           ClockMove{"ZoneFurtherEastIntoANewDay", "UTC-23", 0,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParentsPlay, OnlyTheGateLeavesTheBreak) {
    parents::Settings s = parents::DefaultSettings();
    s.dailyMinutes = 30;
    s.profiles[0].secondsPerDay = {{kToday, 31 * 60}};
    WriteSettings(s);
    game->Load("Menu");
    game->RunFrames(1);
    ASSERT_TRUE(OnScene("TimeForABreak"));

    // A child pressing everywhere, quick or long, stays on the break.
    std::mt19937 child(7);
    std::uniform_real_distribution<float> x(-8.8f, 8.8f), y(-4.9f, 4.9f);
    for (int press = 0; press < 300; ++press) {
        gate_hands::HoldAt(game->engine(), {x(child), y(child)}, (press % 5) * 0.3);
        ASSERT_TRUE(OnScene("TimeForABreak")) << "after press " << press;
    }
    // A grown-up lets them play on: the menu, and the limit counts again from now.
    if (!gate_hands::OpenGate(game->engine())) {
        ASSERT_TRUE(game->Tap("ParentsBtn"));
    }
    ASSERT_TRUE(gate_hands::PassGate(game->engine()));
    game->RunFrames(1);
    EXPECT_TRUE(OnScene("Menu"));
    EXPECT_FALSE(parents::BreakIsDue());
}

TEST_F(ParentsPlay, TheParentsCornerShowsTheChildAndKeepsEverySetting) {
    GameSaveData played;
    played.UserValue = 450;
    played.unlockLevel1 = 4;
    played.saveStarsValue1 = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    WriteProgress(folder + "/GameDataFile.bin", played);
    parents::Settings s = parents::DefaultSettings();
    s.profiles[0].name = "Mia";
    s.profiles[0].levelsPlayed = 7;
    s.profiles[0].secondsPerDay = {{parents::DaysBefore(kToday, 1), 1200}, {kToday, 300}};
    WriteSettings(s);

    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_EQ(Label("ChildName"), "Mia");
    EXPECT_EQ(Label("Coins"), "450 coins");
    EXPECT_EQ(Label("LevelsPlayed"), "7 levels played");
    EXPECT_EQ(Label("TimeCaption"), "Today 5 min, this week 25 min");
    // Stars as a picture: level 1 shows three, level 2 two, level 4 none.
    const auto starsShown = [&](const std::string& cell) {
        int n = 0;
        for (int star = 0; star < 3; ++star)
            n += game->IsShown(cell + "/star" + std::to_string(star));
        return n;
    };
    EXPECT_EQ(starsShown("CornerPlates/Level1_1"), 3);
    EXPECT_EQ(starsShown("CornerPlates/Level1_2"), 2);
    EXPECT_EQ(starsShown("CornerPlates/Level1_3"), 1);
    EXPECT_EQ(starsShown("CornerPlates/Level1_4"), 0);
    EXPECT_TRUE(game->IsShown("CornerPlates/Level1_4/none"));
    // Today's bar is about a quarter of yesterday's (the menu and the gate took a few seconds).
    EXPECT_NEAR(game->ShownObject("CornerPlates/TimeBar6").localScale().y * 4,
                game->ShownObject("CornerPlates/TimeBar5").localScale().y, 0.05);
    // The bars reach up to half an hour, the longest day being shorter.
    EXPECT_FLOAT_EQ(game->ShownObject("CornerPlates/TimeBar5").localScale().y, 1200.f / 1800.f);

    for (const char* button : {"MusicOnOff", "EffectsSofter", "EffectsSofter", "VoiceOnOff",
                               "Limit30", "NextLanguage", "NextLanguage"})
        ASSERT_TRUE(game->Tap(std::string("CornerPlates/") + button)) << button;
    const auto checkSettings = [](const parents::Settings& on) {
        EXPECT_FALSE(on.music.on);
        EXPECT_EQ(on.effects.volume, 60);
        EXPECT_FALSE(on.voice.on);
        EXPECT_EQ(on.dailyMinutes, 30);
        EXPECT_EQ(on.language, "de");
    };
    checkSettings(SettingsOnDisk());
    // They take effect at once: the music rests, effects are softer.
    const auto* music = game->FindShownObject("SoundBG")->Get<platform::AudioSource>();
    EXPECT_FALSE(music->playing());
    EXPECT_FLOAT_EQ(game->engine().services().effectsVolume, 0.6f);
    EXPECT_FALSE(game->IsShown("CornerPlates/AdsOnOff")) << "the ad service shows nothing";
    EXPECT_EQ(Label("CornerPlates/LanguageName"), "Deutsch");
    EXPECT_EQ(language::CurrentCode(), "de") << "the next scene speaks German";
    EXPECT_FALSE(voice::TheSpeaker().on());

    Restart();
    checkSettings(parents::CurrentSettings());
    game->Load("Menu");
    EXPECT_FALSE(game->FindShownObject("SoundBG")->Get<platform::AudioSource>()->playing());
}

// A parent looks for their own language's name, not a code, and finds it the same whatever
// language the corner speaks.
TEST_F(ParentsPlay, TheLanguageButtonNamesEachLanguageInItsOwnWords) {
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_EQ(Label("CornerPlates/LanguageName"), "English (auto)") << "the system's, in C locale";
    for (const char* name :
         {"English", "Deutsch", "Español", "Français", "Italiano", "Nederlands", "Polski",
          "Português", "English (auto)", "English", "Deutsch", "Español", "Français"}) {
        ASSERT_TRUE(game->Tap("CornerPlates/NextLanguage"));
        EXPECT_EQ(Label("CornerPlates/LanguageName"), name);
    }
    EXPECT_EQ(SettingsOnDisk().language, "fr");

    // Back in the corner, which now speaks French, the names are still each language's own.
    ASSERT_TRUE(game->Tap("CornerPlates/BackToMenu"));
    game->RunFrames(1);
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_EQ(Label("CornerTitle"), "Coin des parents");
    EXPECT_EQ(Label("CornerPlates/LanguageName"), "Français");
    ASSERT_TRUE(game->Tap("CornerPlates/NextLanguage"));
    EXPECT_EQ(Label("CornerPlates/LanguageName"), "Italiano");
}

// A language asked for at the start (--language de, ?language=fr) outranks the grown-up's
// choice: the corner, which then speaks it, names it too, never the choice it set aside.
TEST_F(ParentsPlay, TheLanguageRowNamesTheLanguageTheScreenSpeaks) {
    struct Case {
        const char* asked;
        const char* chosen;  // in the settings file; "" the system's
        const char* shown;
    };
    for (const Case& c : {Case{"de", "", "Deutsch"}, Case{"fr", "it", "Français"},
                          Case{"", "", "English (auto)"}, Case{"", "es", "Español"}}) {
        parents::Settings settings;
        settings.language = c.chosen;
        WriteSettings(settings);
        Restart();
        language::StartLanguage(c.asked, {});
        game->Load("Menu");
        TapPastTheGate("ParentsBtn");
        ASSERT_TRUE(OnScene("ParentsCorner")) << c.asked;
        EXPECT_EQ(Label("CornerPlates/LanguageName"), c.shown) << c.asked << "/" << c.chosen;
    }
}

TEST_F(ParentsPlay, AClearInTheCornerNamesTheChildAndCanBeTakenBack) {
    GameSaveData played;
    played.UserValue = 450;
    WriteProgress(folder + "/GameDataFile.bin", played);
    parents::Settings s = parents::DefaultSettings();
    s.profiles[0].levelsPlayed = 9;
    WriteSettings(s);
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_FALSE(game->IsShown("CornerPlates/UndoClear"));

    ASSERT_TRUE(game->Tap("CornerPlates/ClearChild"));
    EXPECT_EQ(Label("ClearQuestion"), "Clear all progress of Fox?");
    ASSERT_TRUE(game->Tap("ConfirmClear"));
    EXPECT_EQ(Label("Coins"), "100 coins");
    EXPECT_EQ(Label("LevelsPlayed"), "0 levels played") << "what the cleared file holds";
    EXPECT_EQ(game->SavedProgress()->UserValue, 100);

    ASSERT_TRUE(game->Tap("CornerPlates/UndoClear"));
    EXPECT_EQ(Label("Coins"), "450 coins");
    EXPECT_EQ(Label("LevelsPlayed"), "9 levels played");
    EXPECT_EQ(game->SavedProgress()->UserValue, 450);
    EXPECT_FALSE(game->IsShown("CornerPlates/UndoClear"));
}

// A parent who clears twice (the first clear seemed not to work) still gets the child's game
// back: the second clear must not put the fresh file in the backup's place.
TEST_F(ParentsPlay, ClearingTwiceCanStillBeTakenBack) {
    GameSaveData played;
    played.UserValue = 550;
    played.unlockLevel1 = 10;
    WriteProgress(folder + "/GameDataFile.bin", played);
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    for (int clear = 0; clear < 2; ++clear) {
        ASSERT_TRUE(game->Tap("CornerPlates/ClearChild"));
        ASSERT_TRUE(game->Tap("ConfirmClear"));
        EXPECT_EQ(Label("Coins"), "100 coins");
    }
    ASSERT_TRUE(game->Tap("CornerPlates/UndoClear"));
    EXPECT_EQ(Label("Coins"), "550 coins");
    EXPECT_EQ(game->SavedProgress()->unlockLevel1, 10);
}

// The corner's "go back one step": the save before the last one comes back, and a second step
// goes forward again.
TEST_F(ParentsPlay, TheCornerGoesBackOneStepAndForwardAgain) {
    GameSaveData before, after;
    before.UserValue = 450;
    after.UserValue = 20;
    WriteProgress(folder + "/GameDataFile.bin.prev", before);
    WriteProgress(folder + "/GameDataFile.bin", after);
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(game->IsShown("CornerPlates/StepBackRow"));
    EXPECT_EQ(Label("CornerPlates/StepBackRow/StepBackTitle"), "One step back");
    EXPECT_EQ(Label("Coins"), "20 coins");

    ASSERT_TRUE(game->Tap("CornerPlates/StepBackRow/StepBack"));
    EXPECT_EQ(Label("Coins"), "450 coins");
    EXPECT_EQ(game->SavedProgress()->UserValue, 450);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 450);
    ASSERT_TRUE(game->Tap("CornerPlates/StepBackRow/StepBack"));
    EXPECT_EQ(Label("Coins"), "20 coins");

    // A child with no step back has no such row.
    ASSERT_TRUE(game->Tap("CornerPlates/AddChild"));
    EXPECT_FALSE(game->IsShown("CornerPlates/StepBackRow"));
}

// A save file that cannot be read: the game before the last save comes back, not a fresh one.
TEST_F(ParentsPlay, ADamagedSaveGivesWayToTheOneBeforeIt) {
    GameSaveData played;
    played.UserValue = 450;
    played.unlockLevel2 = 6;
    WriteProgress(folder + "/GameDataFile.bin.prev", played);
    std::ofstream(folder + "/GameDataFile.bin") << "not a save";
    game->Load("SelectMenuType");
    game->RunFrames(1);
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 6);
    EXPECT_EQ(game->SavedProgress()->UserValue, 450);
    EXPECT_TRUE(std::filesystem::exists(folder + "/GameDataFile.bin.bad"));
}

TEST_F(ParentsPlay, ASecondChildGetsTheirOwnGameAndIsChosenByPicture) {
    GameSaveData played;
    played.UserValue = 450;
    WriteProgress(folder + "/GameDataFile.bin", played);
    game->Load("Menu");
    EXPECT_FALSE(game->IsShown("SwitchChildBtn"));
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(game->Tap("CornerPlates/AddChild"));
    EXPECT_EQ(Label("ChildName"), "Apple");
    EXPECT_EQ(Label("Coins"), "100 coins");
    EXPECT_TRUE(game->IsShown("CornerPlates/ChildTab1"));
    ASSERT_TRUE(game->Tap("CornerPlates/PlayAsViewedChild"));
    game->RunFrames(1);
    ASSERT_TRUE(OnScene("Menu"));
    GameDataHelper::FlushSaves();  // the new child's file, made by the writer
    EXPECT_TRUE(std::filesystem::exists(folder + "/child2/GameDataFile.bin"));
    EXPECT_EQ(game->SavedProgress()->UserValue, 450) << "the first child's file is untouched";

    // Next start: the first screen asks who plays, by picture.
    Restart();
    game->Load("Menu");
    game->RunFrames(1);
    ASSERT_TRUE(OnScene("ProfilePicker"));
    EXPECT_FALSE(game->IsShown("BackToMenu"));
    EXPECT_EQ(game->ShownObject("Child1").GetInChildren<platform::Sprite>()->picture,
              "counter/button_round_blue");
    EXPECT_EQ(game->ShownObject("Child1/icon").Get<platform::Sprite>()->picture, "goods/apple");
    EXPECT_FALSE(game->IsShown("Child2"));
    ASSERT_TRUE(game->Tap("Child0"));
    game->RunFrames(1);
    ASSERT_TRUE(OnScene("Menu"));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 450);

    // Switching later takes the grown-up gate.
    ASSERT_TRUE(game->Tap("SwitchChildBtn"));
    ASSERT_TRUE(gate_hands::FailGate(game->engine()));
    game->RunFrames(1);
    EXPECT_TRUE(OnScene("Menu"));
    TapPastTheGate("SwitchChildBtn");
    ASSERT_TRUE(OnScene("ProfilePicker"));
    EXPECT_TRUE(game->IsShown("BackToMenu"));
    ASSERT_TRUE(game->Tap("Child1"));
    game->RunFrames(1);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
    EXPECT_EQ(GameDataHelper::GetFilePath(), folder + "/child2/GameDataFile.bin");
}

}  // namespace

namespace {

// A parent gives a child another picture, then removes a child: the question names the child,
// the child's files are kept aside, and the last child cannot be removed.
TEST_F(ParentsPlay, AChildGetsANewPictureAndIsRemovedWithTheFilesKept) {
    GameSaveData played;
    played.UserValue = 450;
    WriteProgress(folder + "/GameDataFile.bin", played);
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_FALSE(game->IsShown("CornerPlates/RemoveChild")) << "one child always stays";
    ASSERT_TRUE(game->Tap("CornerPlates/AddChild"));
    ASSERT_TRUE(game->Tap("CornerPlates/PlayAsViewedChild"));  // Apple plays: makes its file
    game->RunFrames(1);
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    ASSERT_EQ(Label("ChildName"), "Apple");

    // Fox and apple are taken: the next free picture is the frog.
    ASSERT_TRUE(game->Tap("CornerPlates/NextPicture"));
    EXPECT_EQ(SettingsOnDisk().profiles[1].picture, "frog");
    EXPECT_EQ(game->ShownObject("CornerPlates/ChildTab1/icon").Get<platform::Sprite>()->picture,
              "profiles/frog");
    EXPECT_EQ(Label("ChildName"), "Frog");

    // Removing asks first, naming the child; the cross keeps the child.
    ASSERT_TRUE(game->Tap("CornerPlates/RemoveChild"));
    EXPECT_EQ(Label("RemoveQuestion"), "Remove Frog from the game?");
    ASSERT_TRUE(game->Tap("CancelRemove"));
    EXPECT_EQ(SettingsOnDisk().profiles.size(), 2u);
    ASSERT_TRUE(game->Tap("CornerPlates/RemoveChild"));
    ASSERT_TRUE(game->Tap("ConfirmRemove"));
    game->RunFrames(2);  // the settings are written at a quiet frame's end
    EXPECT_EQ(SettingsOnDisk().profiles.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder + "/child2"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/child2.removed/GameDataFile.bin"));
    EXPECT_EQ(Label("ChildName"), "Fox");
    EXPECT_FALSE(game->IsShown("CornerPlates/ChildTab1"));
    EXPECT_FALSE(game->IsShown("CornerPlates/RemoveChild"));
    // The child that played was removed: the first child plays on, with their own progress.
    EXPECT_EQ(GameSaveData::Instance->UserValue, 450);
    EXPECT_EQ(GameDataHelper::GetFilePath(), folder + "/GameDataFile.bin");
}

// A grown-up names a child on the corner's letter keyboard: each word begins with a capital, the
// arrow takes a letter back, the cross keeps the old name and a name stops at its longest.
TEST_F(ParentsPlay, AChildIsNamedOnTheLetterKeyboard) {
    game->Load("Menu");
    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    ASSERT_EQ(Label("ChildName"), "Fox");
    const auto type = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) ASSERT_TRUE(game->Tap(key)) << key;
    };

    ASSERT_TRUE(game->Tap("CornerPlates/RenameChild"));
    EXPECT_EQ(Label("TypedName"), "_");
    type({"LetterA", "LetterN", "LetterX", "TakeBack", "LetterN", "TypeSpace", "TypeSpace",
          "LetterL", "LetterU"});
    EXPECT_EQ(Label("TypedName"), "Ann Lu_");
    type({"KeepName"});
    EXPECT_FALSE(game->IsShown("NameKeyboard"));
    EXPECT_EQ(Label("ChildName"), "Ann Lu");
    EXPECT_EQ(SettingsOnDisk().profiles[0].name, "Ann Lu");

    // The cross leaves the name as it was.
    ASSERT_TRUE(game->Tap("CornerPlates/RenameChild"));
    EXPECT_EQ(Label("TypedName"), "Ann Lu_");
    type({"TakeBack", "TakeBack", "LetterZ", "CancelName"});
    EXPECT_EQ(Label("ChildName"), "Ann Lu");

    // No longer than a name may be; emptied, the child is called by the picture again.
    ASSERT_TRUE(game->Tap("CornerPlates/RenameChild"));
    for (int i = 0; i < 45; ++i) ASSERT_TRUE(game->Tap("LetterW"));
    EXPECT_EQ(Label("TypedName").size(), parents::kMaxProfileNameBytes + 1);
    for (int i = 0; i < 45; ++i) ASSERT_TRUE(game->Tap("TakeBack"));
    type({"KeepName"});
    EXPECT_EQ(Label("ChildName"), "Fox");
    EXPECT_EQ(SettingsOnDisk().profiles[0].name, "");
}

// What the till saw goes into the child's report, and the corner reads it back in words.
TEST_F(ParentsPlay, TheCornerReadsTheSlipsOfAFinishedLevelFromTheReport) {
    game->Load("Menu");
    parents::StartLevelRecord();
    for (const char* slip : {"key8for3", "key8for3", "drop_notes"}) parents::NoteSlip(slip);
    parents::FinishLevelRecord(1, 2);
    parents::StartLevelRecord();
    parents::FinishLevelRecord(1, 1);
    parents::StartLevelRecord();
    parents::NoteSlip("key8for3");
    parents::NoteSlip("plus");
    parents::FinishLevelRecord(1, 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "/report.json"));

    TapPastTheGate("ParentsBtn");
    ASSERT_TRUE(OnScene("ParentsCorner"));
    EXPECT_EQ(Label("SlipSentence0"), "Presses 8 for 3");
    EXPECT_EQ(Label("SlipCount0"), "3 times");
    const std::string second = Label("SlipSentence1"), third = Label("SlipSentence2");
    EXPECT_TRUE((second == "Drops notes beside the box" && third == "Presses + before the price") ||
                (third == "Drops notes beside the box" && second == "Presses + before the price"))
        << second << " / " << third;
    EXPECT_EQ(Label("SlipCount1"), "1 time");
    EXPECT_EQ(Label("Advice"), "Practise finding 3 on the keys");
    // Level 1: two tries, two slips (one a try: "some"); level 2: one try, three slips.
    const auto tint = [&](const char* cell) {
        return game->ShownObject(std::string("CornerPlates/") + cell).Get<platform::Sprite>()->tint;
    };
    EXPECT_EQ(tint("Level1_1").g, 210);
    EXPECT_EQ(tint("Level1_2").g, 130);
    EXPECT_EQ(tint("Level1_3").g, 168) << "not played, locked";
}

}  // namespace
