/*
 * Checks that the menu's background tune outlives scene changes as one single object. The tests
 * walk between the menu and the selection by tapping buttons, then look at the tune from two
 * sides: the AudioSource on the "SoundBG" object and the silent audio device that holds its voice.
 * Both must agree, since a component could claim to play while its voice is stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/on_den.hpp"
#include "platform/audio_source.hpp"
#include "platform/services.hpp"
#include "support/menu_scenes.hpp"

namespace {

class MenuMusicTest : public menus_test::MenuScenes {
protected:
    std::vector<platform::GameObject*> MusicObjects() {
        std::vector<platform::GameObject*> found;
        engine.ForEachObject([&](platform::GameObject& o) {
            if (o.name == "SoundBG") found.push_back(&o);
        });
        return found;
    }
    // Looks the object up afresh on each call, so a check after a scene change reads the object
    // that exists then, not a pointer kept from before.
    platform::AudioSource& Music() {
        auto objects = MusicObjects();
        EXPECT_EQ(objects.size(), 1u);
        return *objects.front()->Get<platform::AudioSource>();
    }
    platform::SilentAudio& Device() {
        return dynamic_cast<platform::SilentAudio&>(engine.services().audio());
    }
    // Through the selection and back by its home button.
    void VisitSelectionAndComeBack() {
        // A failed ASSERT in here leaves only this helper; the calling test goes on.
        Tap("PlayBtn");
        ASSERT_EQ(engine.sceneName(), "SelectMenuType");
        Tap("BackToCategories");
        Tap("BackToMain");
        ASSERT_EQ(engine.sceneName(), "Menu");
    }
    void OpenDrawer() {
        Tap("menu");
        RunSeconds(1.2);
    }
};

TEST_F(MenuMusicTest, TheMenuStartsTheTuneLoopingAndFast) {
    Load("Menu");
    EXPECT_EQ(log.Count("created"), 1);
    platform::AudioSource& music = Music();
    EXPECT_EQ(music.clip, "Sounds/shop_tune");
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.playOnAwake);
    EXPECT_FLOAT_EQ(music.pitch, 1.5f);
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(OnDen::IsSoundCreated);
    EXPECT_TRUE(Device().IsPlaying(music.voice()));
}

TEST_F(MenuMusicTest, OneTuneHoweverOftenTheMenuIsEntered) {
    Load("Menu");
    // Three visits between two direct loads enter the menu five times in all, yet one creation and
    // one start of the clip are expected.
    for (int visit = 0; visit < 3; ++visit) VisitSelectionAndComeBack();
    Load("Menu");  // also a fresh load of the scene itself

    EXPECT_EQ(MusicObjects().size(), 1u);
    EXPECT_EQ(log.Count("created"), 1);
    // Never restarted: the tune goes on from where it was.
    EXPECT_EQ(Device().playsOf("Sounds/shop_tune"), 1);
    EXPECT_TRUE(Device().IsPlaying(Music().voice()));
}

TEST_F(MenuMusicTest, MusicSwitchedOffStaysOffAcrossScenesUntilSwitchedOn) {
    Load("Menu");
    OpenDrawer();
    Tap("soundoff");
    EXPECT_FALSE(Music().playing());

    // Entering the menu again must not start a tune that was switched off.
    VisitSelectionAndComeBack();
    EXPECT_FALSE(Music().playing());
    EXPECT_FALSE(Device().IsPlaying(Music().voice()));

    OpenDrawer();
    Tap("soundon");
    EXPECT_TRUE(Music().playing());
    EXPECT_TRUE(Device().IsPlaying(Music().voice()));
    VisitSelectionAndComeBack();
    EXPECT_TRUE(Device().IsPlaying(Music().voice()));
}

}  // namespace
