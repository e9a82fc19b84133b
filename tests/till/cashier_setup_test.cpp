/*
 * Each test prepares a save and the global game state, loads the till scene and checks the
 * counters, labels and switched-on objects that result. The order matters: the save,
 * SelectionScene::LevelNo and the GameManager fields have to be in place before LoadTill, because
 * setting up the scene is what reads them. CashierCounter's static members and the GameManager
 * instance outlive a scene, so tests plant wrong values there to prove that a load replaces or
 * keeps them. Later tests send the till button messages or tap its buttons, then look at the saved
 * progress, the scene name and the sound switch.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "platform/audio_source.hpp"
#include "platform/sprite_animator.hpp"
#include "support/till_fixture.hpp"
#include "till/counter_places.hpp"

namespace {

using CashierSetUp = TillFixture;

// Fields not set here keep the defaults of GameSaveData. An unlockLevel of 1 suits the tests that
// do not look at unlocking.
GameSaveData Progress(int coins, int bags, int lollipops, int unlockLevel = 1) {
    GameSaveData r;
    r.UserValue = coins;
    r.UserBags = bags;
    r.userLolipops = lollipops;
    r.unlockLevel = unlockLevel;
    return r;
}

TEST_F(CashierSetUp, ClearsTheCounterAndShowsTheSavedStock) {
    SaveProgress(Progress(250, 4, 2));
    // These statics survive from one scene to the next, so values a fresh till would not have are
    // planted first. If loading stopped resetting one of them, the 999, 5 or 3 would still be
    // there below.
    CashierCounter::TotalMoneyUser = 999;
    CashierCounter::ProductCounter = 5;
    CashierCounter::NoOfGoods = 5;
    CashierCounter::NoOfNotesToSumbit = 3;
    LoadTill();

    EXPECT_EQ(CashierCounter::TotalMoneyUser, 250);
    EXPECT_EQ(Text("TotalCashText"), "250");
    EXPECT_TRUE(log.Contains("the total amount is = 250"));
    EXPECT_EQ(till().BagsCounter, 4);
    EXPECT_EQ(Text("BagsCountertxt"), "4");
    EXPECT_EQ(till().LolipopCounter, 2);
    EXPECT_EQ(Text("LolipopCountertxt"), "2");
    EXPECT_EQ(till().RebotCounter, 0);
    EXPECT_EQ(CashierCounter::BagCost, 10);
    EXPECT_EQ(CashierCounter::RobotCost, 200);
    EXPECT_EQ(CashierCounter::LolipopCost, 200);
    EXPECT_EQ(CashierCounter::ProductCounter, 0);
    EXPECT_EQ(CashierCounter::NoOfGoods, 0);
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, 0);

    EXPECT_TRUE(PressableDigits().empty());
    EXPECT_FALSE(ButtonOn("keyTotal"));
    EXPECT_FALSE(AnimationOn("keyTotal"));
    EXPECT_FALSE(Object("ProductSlider").Get<platform::SpriteAnimator>()->enabled());
    // Streaming the name into the check tells which object failed, since the loop shares one line.
    for (const char* hidden :
         {"NoMoneyLoli", "NoMoneyBag", "LevelFailedDailog", "TapOnCustomer", "EnterAmountandPlus"})
        EXPECT_FALSE(IsSwitchedOn(hidden)) << hidden;
    EXPECT_TRUE(IsSwitchedOn("TargetWindowDialog"));
    EXPECT_FALSE(IsSwitchedOn("PauseButton"));
    EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(CashierSetUp, PlacesWhereThingsAppear) {
    LoadTill();
    CashierCounter& t = till();
    EXPECT_FLOAT_EQ(t.SpawanPosCus.x, -7.66f);
    EXPECT_FLOAT_EQ(t.SpawanPosCus.y, -0.65f);
    EXPECT_FLOAT_EQ(t.SpawnPosProd.x, -7.04f);
    EXPECT_FLOAT_EQ(t.SpawnPosProd.y, -1.63f);
    EXPECT_FLOAT_EQ(t.SpawanPriceTag.x, -7.04f);
    EXPECT_FLOAT_EQ(t.SpawanPriceTag.y, -1.63f);
    // The first note's place is compared with the shared constant, so it may be moved there
    // without touching this test. The other places are pinned as literal numbers and have to be
    // changed here as well.
    EXPECT_FLOAT_EQ(t.CashtoGivePlace.x, counter_places::kFirstNotePlace.x);
    EXPECT_FLOAT_EQ(t.CashtoGivePlace.y, counter_places::kFirstNotePlace.y);
    EXPECT_FLOAT_EQ(t.SmallBagPos.x, -2.02f);
    EXPECT_FLOAT_EQ(t.SmallBagPos.y, -0.16f);
}

// No progress is saved beforehand, so the load itself has to write the file.
TEST_F(CashierSetUp, FirstRunCreatesTheSaveFileWithTheStartingCoins) {
    LoadTill();
    EXPECT_TRUE(log.Contains("File Create"));
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 100);
    // This must be an ASSERT: the next line dereferences the result, which would be wrong if
    // nothing had been saved.
    ASSERT_TRUE(SavedProgress());
    EXPECT_EQ(SavedProgress()->UserValue, 100);
}

// The same test loads twice, with 0 and then 1 lollipop, so the second load has to read the new
// save rather than keep the first one's stock.
TEST_F(CashierSetUp, LollipopControlIsOfferedOnlyWithLollipops) {
    SaveProgress(Progress(100, 0, 0));
    LoadTill();
    EXPECT_FALSE(IsSwitchedOn("LolipopButton"));
    SaveProgress(Progress(100, 0, 1));
    LoadTill();
    EXPECT_TRUE(IsSwitchedOn("LolipopButton"));
}

// One start of a level. Each row sets exactly one of lev1, lev2 and lev3, which picks the
// category; currentLevel is a separate input and is compared with the unlock level, not with the
// level number.
struct LevelStart {
    int level;
    bool lev1, lev2, lev3;
    int currentLevel;
    int unlockLevelBefore;
    int unlockLevelAfter;
    int countCustomersAfter;  // CountCustomers was 4 before
    bool nextButtonShown;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of LevelStart. The
// third row prints as level10_category2_chosen2_unlock2. With neither lev1 nor lev2 set it prints
// category 3.
void PrintTo(const LevelStart& c, std::ostream* out) {
    *out << "level" << c.level << "_category"
         << (c.lev1   ? 1
             : c.lev2 ? 2
                      : 3)
         << "_chosen" << c.currentLevel << "_unlock" << c.unlockLevelBefore;
}

class CashierLevelStart : public TillFixture, public ::testing::WithParamInterface<LevelStart> {};

TEST_P(CashierLevelStart, SetsTheLevelTargetAndUnlocksOnlyAtLevelTen) {
    const LevelStart& c = GetParam();
    GameManager& game = GameManager::Instance();
    // The three targets differ, so a level that took another level's number would fail the checks.
    game.CustomerINLevel3 = 5;
    game.CustomerINLevel9 = 8;
    game.CustomerINLevel10 = 12;
    game.lev1 = c.lev1;
    game.lev2 = c.lev2;
    game.lev3 = c.lev3;
    game.currentLevel = c.currentLevel;
    game.CountCustomers = 4;
    SelectionScene::LevelNo = c.level;
    SaveProgress(Progress(100, 0, 0, c.unlockLevelBefore));
    LoadTill();

    // Any level other than 3 or 9 is taken as level 10 here. A row for a further level needs its
    // own branch, and its customer target set above.
    const int customers = c.level == 3 ? 5 : c.level == 9 ? 8 : 12;
    EXPECT_EQ(Text("LevelNoText"), std::to_string(c.level));
    EXPECT_EQ(Text("CustomersTargetText"), std::to_string(customers));
    EXPECT_EQ(CashierCounter::TotalNoOfCustomers, customers);
    // Just the chosen category records the level number; the other two are expected to stay at 0.
    EXPECT_EQ(game.currentforlevel1, c.lev1 ? c.level : 0);
    EXPECT_EQ(game.currentforlevel2, c.lev2 ? c.level : 0);
    EXPECT_EQ(game.currentforlevel3, c.lev3 ? c.level : 0);
    EXPECT_EQ(game.CountCustomers, c.countCustomersAfter);
    EXPECT_EQ(IsSwitchedOn("NextSceneButton"), c.nextButtonShown);
    // The copy in memory and the one on disk are both checked, so an unlock that was raised but
    // not written would be caught.
    EXPECT_EQ(GameSaveData::Instance->unlockLevel, c.unlockLevelAfter);
    EXPECT_EQ(SavedProgress()->unlockLevel, c.unlockLevelAfter);
}

// Levels 3 and 9 keep the customer count at 4 and show the next button, while level 10 clears the
// count and hides the button. Among the level 10 rows the unlock level rises where currentLevel
// equals it, 2 to 3 and 1 to 2; with 3 chosen and 2 unlocked it stays 2.
INSTANTIATE_TEST_SUITE_P(Levels, CashierLevelStart,
                         ::testing::Values(LevelStart{3, true, false, false, 1, 1, 1, 4, true},
                                           LevelStart{9, false, true, false, 2, 2, 2, 4, true},
                                           LevelStart{10, false, true, false, 2, 2, 3, 0, false},
                                           LevelStart{10, false, false, true, 3, 2, 2, 0, false},
                                           LevelStart{10, true, false, false, 1, 1, 2, 0, false}));

// The values 0 and 11 lie just outside the range on either side. The level label still shows the
// number, but the planted 7, 6 and 4 must come through the load unchanged.
TEST_F(CashierSetUp, LevelOutsideOneToTenLeavesTargetAndGameStateAlone) {
    for (int level : {0, 11}) {
        GameManager& game = GameManager::Instance();
        game.CustomerINLevel10 = 12;
        game.lev1 = true;
        game.currentforlevel1 = 6;
        game.CountCustomers = 4;
        CashierCounter::TotalNoOfCustomers = 7;
        SelectionScene::LevelNo = level;
        LoadTill();
        EXPECT_EQ(Text("CustomersTargetText"), TextAsBuilt("CustomersTargetText"));
        // This guards the check above: if the scene were built with the text "12", an untouched
        // label could not be told from one filled with level ten's target.
        EXPECT_NE(Text("CustomersTargetText"), "12");
        EXPECT_EQ(Text("LevelNoText"), std::to_string(level));
        EXPECT_EQ(CashierCounter::TotalNoOfCustomers, 7);
        EXPECT_EQ(game.currentforlevel1, 6);
        EXPECT_EQ(game.CountCustomers, 4);
        EXPECT_TRUE(IsSwitchedOn("NextSceneButton"));
    }
}

TEST_F(CashierSetUp, EveryLevelStartsWithNoSlips) {
    CashierCounter::SlipsInLevel = 3;
    SelectionScene::LevelNo = 2;
    LoadTill();
    EXPECT_EQ(CashierCounter::SlipsInLevel, 0);
}

// GamebyCash alone must not turn the level into a shopping one. The till starts as usual, with the
// 100 coins of a first run and level 2's target of 3 customers.
TEST_F(CashierSetUp, ShoppingFlagWithoutShoppingListPlaysACashierLevel) {
    GameManager::Instance().GamebyCash = true;
    GameManager::Instance().CustomerINLevel2 = 3;
    SelectionScene::LevelNo = 2;
    LoadTill("CashierCounter", TillSceneSettings().Orders(2, 2));
    EXPECT_TRUE(IsSwitchedOn("TargetWindowDialog"));
    EXPECT_TRUE(log.Contains("the total amount is = 100"));
    EXPECT_EQ(CashierCounter::TotalNoOfCustomers, 3);
    Tap("PlayBtn");
    EXPECT_EQ(CashierCounter::NoOfGoods, 2);
    RunSeconds(4);
    // Which good comes first is left open, so the three names are counted together. The sum is 1
    // although two goods were ordered, so the second has not appeared after four seconds.
    EXPECT_EQ(CountNamed("Apple") + CountNamed("Banana") + CountNamed("MilkCarton"), 1);
}

// The scene to replay in, whether the replay button reloads it, and the customer count that is
// left.
struct Replay {
    const char* scene;
    bool reloads;
    int countCustomersAfter;  // it was 3
};

void PrintTo(const Replay& c, std::ostream* out) {
    *out << c.scene;
}

class CashierReplay : public TillFixture, public ::testing::WithParamInterface<Replay> {};

TEST_P(CashierReplay, ReloadsItsOwnSceneByName) {
    const Replay& c = GetParam();
    LoadTill(c.scene);
    GameManager::Instance().CountCustomers = 3;
    // A reload ends under the same scene name, so the name cannot prove that it happened. The
    // marker belongs to the old scene and is gone after a reload.
    engine.scene().Create("marker");
    till().ReceiveMessage("ReplayGameButton");
    // The count is checked before a frame has run, so the message itself has to change it, not the
    // load that follows.
    EXPECT_EQ(GameManager::Instance().CountCustomers, c.countCustomersAfter);
    RunFrames(1);
    EXPECT_EQ(engine.sceneName(), c.scene);
    EXPECT_EQ(FindObject("marker") == nullptr, c.reloads);
}

// Category3 reloads but keeps its count of 3, unlike the first two. A scene name the till does not
// know neither reloads nor touches the count.
INSTANTIATE_TEST_SUITE_P(Scenes, CashierReplay,
                         ::testing::Values(Replay{"CashierCounter", true, 0},
                                           Replay{"Category2", true, 0},
                                           Replay{"Category3", true, 3},
                                           Replay{"SomeOtherScene", false, 3}));

class CashierLeaveForSelection : public TillFixture,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(CashierLeaveForSelection, RaisesUnlockLevelOncePerPressAndSaves) {
    SaveProgress(Progress(100, 0, 0, 2));
    LoadTill();
    till().ReceiveMessage(GetParam());
    EXPECT_EQ(GameSaveData::Instance->unlockLevel, 3);
    EXPECT_EQ(SavedProgress()->unlockLevel, 3);
    // The second message comes before a frame has run, while this till is still there, and raises
    // the level again, from 3 to 4. There is no limit of one rise for each visit.
    till().ReceiveMessage(GetParam());
    EXPECT_EQ(SavedProgress()->unlockLevel, 4);
    RunFrames(1);
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
}

INSTANTIATE_TEST_SUITE_P(Buttons, CashierLeaveForSelection,
                         ::testing::Values("BackToSelection", "NextLevelLoad"));

// The pause message is sent first, then the menu button is tapped. Both customer numbers start
// above zero so that clearing them can be seen.
TEST_F(CashierSetUp, BackToMenuEndsTheShoppingLevel) {
    LoadTill();
    GameManager::Instance().CountCustomers = 2;
    GameManager::Instance().totalCustomer = 5;
    till().ReceiveMessage("PauseGameBtn");
    Tap("MenuButton");
    EXPECT_EQ(GameManager::Instance().CountCustomers, 0);
    EXPECT_EQ(GameManager::Instance().totalCustomer, 0);
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
}

TEST_F(CashierSetUp, SoundSwitchStopsAndStartsTheMusic) {
    LoadTill();
    // The till has to find the music by this object's name. It is already playing, so that the
    // first tap has something to stop.
    platform::GameObject& music = engine.scene().Create("SoundBG");
    auto& source = music.Add<platform::AudioSource>();
    source.Play();
    engine.KeepAcrossLoads(music);
    Tap("PlayBtn");  // the target window lies over the top bar

    Tap("SoundOn");
    EXPECT_FALSE(IsSwitchedOn("SoundOn"));
    EXPECT_TRUE(IsSwitchedOn("SoundOff"));
    EXPECT_FALSE(source.playing());
    Tap("SoundOff");
    EXPECT_TRUE(IsSwitchedOn("SoundOn"));
    EXPECT_FALSE(IsSwitchedOn("SoundOff"));
    EXPECT_TRUE(source.playing());
}

// No SoundBG object exists here, so the handlers must get by without a source and still swap the
// two buttons.
TEST_F(CashierSetUp, SoundSwitchWithoutMusicOnlyTurnsItsFace) {
    LoadTill();
    till().ReceiveMessage("SoundOnPress");
    EXPECT_FALSE(IsSwitchedOn("SoundOn"));
    EXPECT_TRUE(IsSwitchedOn("SoundOff"));
    till().ReceiveMessage("SoundOffPress");
    EXPECT_TRUE(IsSwitchedOn("SoundOn"));
    EXPECT_FALSE(IsSwitchedOn("SoundOff"));
}

}  // namespace
