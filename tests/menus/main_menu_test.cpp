/*
 * Works the main menu by tapping objects by name and stepping frames, then looks at the scene, the
 * panel's position, the ad calls, the opened addresses or the request to quit. The store address
 * and the settings are state shared beyond one scene, and the menu decides on its rate button from
 * them, so tests set them before loading "Menu" and clear them later. Timed behaviour is checked
 * just before and just after the moment it is due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/settings.hpp"
#include "menus/menu_btn.hpp"
#include "parents/game_settings.hpp"
#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "support/gate_hands.hpp"
#include "support/menu_scenes.hpp"

namespace {

class MainMenuTest : public menus_test::MenuScenes {
protected:
    // Both helpers look the object up at each call, so no reference is kept across a scene load.
    MenuBtn& Buttons() { return *ShownObject("MenuBtn").Get<MenuBtn>(); }
    float PanelX() { return ShownObject("menuPanel").position().x; }
};

TEST_F(MainMenuTest, PlayOpensTheLevelSelection) {
    Load("Menu");
    Tap("PlayBtn");
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
}

TEST_F(MainMenuTest, StartingTheMenuRunsTheGameAtNormalSpeedAgain) {
    // The time scale belongs to the engine, not to a scene, so without a reset by the menu the 0
    // would carry over.
    engine.SetTimeScale(0);  // as a paused level leaves it
    Load("Menu");
    EXPECT_EQ(engine.timeScale(), 1);
}

// The rate button: where its address comes from, and that only a grown-up gets through it.
struct StoreCase {
    const char* name;
    const char* commandLine;
    const char* settingsFile;
    std::string opened;  // empty: no rate button at all
};

class MainMenuStoreTest : public MainMenuTest, public ::testing::WithParamInterface<StoreCase> {
protected:
    // Clears both sources of the address even after a failed ASSERT, so the next case starts with
    // neither.
    ~MainMenuStoreTest() override {
        GameSettings::SetStoreAddress("");
        parents::ResetCurrentSettings();
    }
};

TEST_P(MainMenuStoreTest, RateButtonOpensTheConfiguredStorePageOnlyPastTheGate) {
    GameSettings::SetStoreAddress(GetParam().commandLine);
    // Drops the settings of an earlier case before the address is written into the current ones.
    // When both sources hold an address, the one from the command line wins.
    parents::ResetCurrentSettings();
    parents::CurrentSettings().rateAddress = GetParam().settingsFile;
    std::vector<std::string> opened;
    // Takes the place of the browser and only notes the address. It refers to a local of this
    // test, so no address may be opened after the body ends.
    engine.services().SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Load("Menu");
    if (GetParam().opened.empty()) {
        // FindObject also returns hidden objects, so nullptr means that the button does not exist
        // at all.
        EXPECT_EQ(FindObject("RateUsBtn"), nullptr);
        // The exit dialog's cancel shows the menu's buttons again; still no rate button.
        Tap("exit");
        Tap("Cross");
        EXPECT_EQ(FindObject("RateUsBtn"), nullptr);
        return;
    }
    Tap("RateUsBtn");
    // The tap alone must open nothing; it brings up the gate, and only passing that leads to the
    // one address expected.
    EXPECT_TRUE(opened.empty());
    ASSERT_NE(gate_hands::OpenGate(engine), nullptr);
    ASSERT_TRUE(gate_hands::PassGate(engine));
    EXPECT_EQ(opened, std::vector<std::string>{GetParam().opened});
    EXPECT_EQ(gate_hands::OpenGate(engine), nullptr);
    EXPECT_EQ(engine.sceneName(), "Menu");

    // Each visit to the store page asks again.
    Tap("RateUsBtn");
    ASSERT_TRUE(gate_hands::FailGate(engine));
    // Still the single address from the first visit: a failed gate adds none and closes again.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(gate_hands::OpenGate(engine), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, MainMenuStoreTest,
    ::testing::Values(StoreCase{"NoneConfigured", "", "", ""},
                      StoreCase{"FromTheCommandLine", "https://store.example/tiny-till", "",
                                "https://store.example/tiny-till"},
                      StoreCase{"FromTheSettingsFile", "", "https://shop.example/tt?id=1&x=2",
                                "https://shop.example/tt?id=1&x=2"},
                      StoreCase{"CommandLineBeforeSettings", "https://a.example/",
                                "https://b.example/", "https://a.example/"},
                      // Nothing that is not a plain web address reaches the browser.
                      StoreCase{"NotAWebAddress", "file:///etc/passwd", "", ""},
                      StoreCase{"AShellTrick", "", "https://x.example/$(reboot)' ; rm -rf ~", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, BannerIsAskedForOneSecondAfterEveryStartOfTheMenu) {
    Load("Menu");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"Initialize"}));
    // The two runs, 0.95 and then 0.1 seconds, enclose the one-second mark: no banner before it,
    // one after it.
    RunSeconds(0.95);
    EXPECT_EQ(ads->Count("ShowBanner top smart"), 0);
    RunSeconds(0.1);
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"Initialize", "HideBanner", "ShowBanner top smart"}));

    Tap("PlayBtn");
    // The selection scene opens on a level list, so the way to the menu leads over the categories.
    // Returning starts the menu anew, which must initialise the ads and ask for the banner a
    // second time.
    Tap("BackToCategories");
    Tap("BackToMain");
    ASSERT_EQ(engine.sceneName(), "Menu");
    RunSeconds(1.05);
    EXPECT_EQ(ads->Count("Initialize"), 2);
    EXPECT_EQ(ads->Count("ShowBanner top smart"), 2);
    EXPECT_EQ(ads->calls.back(), "ShowBanner top smart");
}

TEST_F(MainMenuTest, AdsSwitchedOffInTheSettingsShowNoBanner) {
    // Replaces the recording service, so `ads` is not to be used in the rest of this test.
    engine.services().SetAds(std::make_unique<platform::LocalAdService>());
    GameSettings::SetAdsOn(false);
    GameSettings::ApplyAdsSetting(engine.services());
    Load("Menu");
    RunSeconds(1.5);
    // The cast to a reference throws if the service is of another type, which fails the test
    // instead of reading wrong counters. No requests at all may arrive, not merely no visible
    // banner.
    auto& local = dynamic_cast<platform::LocalAdService&>(engine.services().ads());
    EXPECT_FALSE(local.bannerShown);
    EXPECT_EQ(local.bannerRequests, 0);
}

TEST_F(MainMenuTest, MenuButtonSlidesThePanelOutAndBackWithASpring) {
    Load("Menu");
    const float y = ShownObject("menuPanel").position().y;
    ASSERT_FLOAT_EQ(PanelX(), -6);

    // Out, back and out again, so the third tap shows that the direction keeps alternating.
    for (float target : {-4.f, -6.f, -4.f}) {
        const float start = PanelX();
        Tap("menu");
        float furthest = start;
        for (int frame = 0; frame < 66; ++frame) {
            engine.Frame(kFrame);
            const float x = PanelX();
            // Keeps the extreme in the direction of travel: the largest x on the way out, the
            // smallest on the way back.
            furthest = target > start ? std::max(furthest, x) : std::min(furthest, x);
        }
        EXPECT_NEAR(PanelX(), target, 1e-4);
        EXPECT_FLOAT_EQ(ShownObject("menuPanel").position().y, y);
        // The spring swings past the end before it settles.
        EXPECT_GT(std::abs(furthest - start), std::abs(target - start) + 0.05f) << target;
    }
}

TEST_F(MainMenuTest, ThePanelWaitsABriefMomentAndTakesOneSecond) {
    Load("Menu");
    const platform::Vec2 menu = WorldXY(ShownObject("menu"));
    // Pressed and released by hand, because the timing runs from the release and a Tap might step
    // further frames of its own.
    engine.pointer().Press(menu);
    engine.Frame(kFrame);
    engine.pointer().Release(menu);  // the slide is asked for on the release
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(PanelX(), -6);
    // After 0.9 seconds the panel may not have settled, and by 1.05 it must have, which places the
    // end near one second.
    RunSeconds(0.9);
    EXPECT_GT(std::abs(PanelX() + 4), 1e-3);  // still moving
    RunSeconds(0.15);
    EXPECT_NEAR(PanelX(), -4, 1e-4);
}

TEST_F(MainMenuTest, ACountPlacedAtTwoOnlyCountsUp) {
    Load("Menu");
    // Starts beyond the values that ordinary taps alternate between: two more taps give 4, and the
    // panel rests at -6 with no tween left.
    Buttons().count = 2;
    Tap("menu");
    RunSeconds(1.2);
    Tap("menu");
    RunSeconds(1.2);
    EXPECT_EQ(Buttons().count, 4);
    EXPECT_FLOAT_EQ(PanelX(), -6);
    EXPECT_EQ(engine.tweens().CountFor(ShownObject("menuPanel")), 0);
}

// Each object and whether Exit shows it; Cross shows the opposite.
struct ExitRow {
    const char* name;
    bool shownByExit;
};
// Both sound buttons are listed, so Cross shows the two together. The panel is left out because
// Exit does not hide it.
constexpr ExitRow kExitTable[] = {{"PlayBtn", false}, {"RateUsBtn", false}, {"exitdialog", true},
                                  {"menu", false},    {"soundon", false},   {"soundoff", false},
                                  {"exit", false}};

TEST_F(MainMenuTest, ExitSwapsTheButtonsForTheDialogAndCrossSwapsThemBack) {
    // The rate button is there only with a store page to open.
    GameSettings::SetStoreAddress("https://store.example/tiny-till");
    Load("Menu");
    // Cleared once the menu has loaded; the button made by then stays, and Cross must show it
    // again.
    GameSettings::SetStoreAddress("");
    Tap("menu");
    RunSeconds(1.2);
    std::map<std::string, platform::GameObject*> objects;
    for (const ExitRow& row : kExitTable) {
        // The pointers are collected before anything is tapped, because Find passes over hidden
        // objects and the checks below need those too. The search for the dialog covers only the
        // scene's roots.
        objects[row.name] = engine.Find(row.name);
        if (!objects[row.name])  // the dialog starts hidden
            for (auto& root : engine.scene().roots())
                if (root->name == row.name) objects[row.name] = root.get();
        ASSERT_NE(objects[row.name], nullptr) << row.name;
    }
    // The panel was slid out and has settled, so any movement caused by Exit or Cross would show
    // against this position.
    const platform::Vec3 panelBefore = ShownObject("menuPanel").position();

    Tap("exit");
    for (const ExitRow& row : kExitTable)
        EXPECT_EQ(objects[row.name]->activeSelf(), row.shownByExit) << "Exit: " << row.name;
    EXPECT_TRUE(ShownObject("menuPanel").activeSelf());

    Tap("Cross");
    for (const ExitRow& row : kExitTable)
        EXPECT_EQ(objects[row.name]->activeSelf(), !row.shownByExit) << "Cross: " << row.name;
    // Outlasts a full slide, so one started by Cross would have ended elsewhere by the comparison.
    RunSeconds(1.2);
    EXPECT_TRUE(ShownObject("menuPanel").position() == panelBefore);
    EXPECT_FALSE(engine.services().quitRequested());
}

TEST_F(MainMenuTest, TickQuitsTheGame) {
    Load("Menu");
    Tap("exit");
    Tap("Tick");
    EXPECT_TRUE(engine.services().quitRequested());
}

}  // namespace
