#include "menus/stars_work.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "support/gate_hands.hpp"
#include "support/menu_scenes.hpp"

namespace {

// Which of a slot's badges are shown: empty, one, two, three stars.
using SlotState = std::array<bool, 4>;

constexpr SlotState kEmpty = {true, false, false, false};

// The badge slots of all three level lists, slot 0 to 9 category 1's, 10 to 19 category 2's and
// 20 to 29 category 3's, placed with every badge shown, so that a slot left alone is easy to
// tell from one set to its empty badge. StarsWork alone drives them here.
constexpr int kSlots = 30;

class StarsWorkTest : public menus_test::MenuScenes {
protected:
    StarsWorkTest() {
        engine.RegisterScene("Badges", [this](platform::Scene& s) {
            auto& stars = s.Create("lockobj2").Add<StarsWork>();
            for (int slot = 0; slot < kSlots; ++slot) {
                std::array<std::vector<platform::ObjectRef>*, 4> lists = {
                    &stars.nostars, &stars.onestarlev1, &stars.twostarlev1, &stars.threestarlev1};
                for (int badge = 0; badge < 4; ++badge) {
                    platform::GameObject& o =
                        s.Create("badge" + std::to_string(slot) + std::to_string(badge));
                    badges_[slot][badge] = &o;
                    lists[badge]->push_back(o.ref());
                }
            }
        });
    }
    SlotState Slot(int slot) {
        SlotState state;
        for (int badge = 0; badge < 4; ++badge) state[badge] = badges_[slot][badge]->activeSelf();
        return state;
    }
    std::array<std::array<platform::GameObject*, 4>, kSlots> badges_{};
};

struct StarsCase {
    int saved;  // the stars saved for level 1 of category 1
    SlotState firstSlot;
};

class StarsBadgeTest : public StarsWorkTest, public ::testing::WithParamInterface<StarsCase> {};

// Each slot shows the stars saved for its level; a count that is no star count shows the empty
// badge. The stars of the level played last in memory play no part.
TEST_P(StarsBadgeTest, EachSlotShowsTheSavedStarsOfItsLevel) {
    GameManager::Instance().StarsOfLevel = 3;
    GameSaveData progress;
    progress.saveStarsValue1[0] = GetParam().saved;
    progress.saveStarsValue1[1] = 2;
    SaveProgress(progress);
    Load("Badges");
    EXPECT_EQ(Slot(0), GetParam().firstSlot);
    EXPECT_EQ(Slot(1), (SlotState{false, false, true, false}));
    EXPECT_EQ(Slot(2), kEmpty);
}

INSTANTIATE_TEST_SUITE_P(StarCounts, StarsBadgeTest,
                         ::testing::Values(StarsCase{0, kEmpty},
                                           StarsCase{1, {false, true, false, false}},
                                           StarsCase{2, {false, false, true, false}},
                                           StarsCase{3, {false, false, false, true}},
                                           // The file's counts are kept within 0 to 3.
                                           StarsCase{4, {false, false, false, true}},
                                           StarsCase{-1, kEmpty}),
                         [](const auto& info) {
                             const int n = info.param.saved;
                             return n < 0 ? std::string("Negative") : "Stars" + std::to_string(n);
                         });

// Every slot reads its own category's list: a slot of category 2 or 3 shows that category's
// stars for its level, never those of the same level elsewhere.
TEST_F(StarsWorkTest, EachCategorysSlotsShowThatCategorysStars) {
    GameSaveData progress;
    progress.saveStarsValue1[3] = 1;
    progress.saveStarsValue2[3] = 2;
    progress.saveStarsValue2[9] = 3;
    progress.saveStarsValue3[0] = 3;
    progress.saveStarsValue3[9] = 1;
    SaveProgress(progress);
    Load("Badges");
    const auto badge = [](int stars) {
        SlotState state{};
        state[stars] = true;
        return state;
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::vector<std::int32_t>* saved[] = {
            &progress.saveStarsValue1, &progress.saveStarsValue2, &progress.saveStarsValue3};
        EXPECT_EQ(Slot(slot), badge((*saved[slot / 10])[slot % 10])) << "slot " << slot;
    }
}

TEST_F(StarsWorkTest, StarWokrsChangesNothing) {
    GameSaveData progress;
    progress.saveStarsValue1[0] = 2;
    SaveProgress(progress);
    Load("Badges");
    const std::array<SlotState, 3> before = {Slot(0), Slot(1), Slot(2)};
    auto& stars = *engine.Find("lockobj2")->Get<StarsWork>();
    for (int category : {0, 1, 2, 3}) {
        GameManager::Instance().currentLevel = category;
        EXPECT_TRUE(stars.ReceiveMessage("StarWokrs"));
        EXPECT_EQ((std::array<SlotState, 3>{Slot(0), Slot(1), Slot(2)}), before);
    }
}

// Which badge a level's button shows in the selection: 0 to 3 stars, -1 when not exactly one.
int BadgeOf(platform::GameObject& list, int level) {
    const std::string n = std::to_string(level);
    const std::string names[] = {"nostars" + n, "onestarlev" + n, "twostarlev" + n,
                                 "threestarlev" + n};
    int shown = -1, count = 0;
    list.ForEachInTree([&](platform::GameObject& o) {
        for (int stars = 0; stars < 4; ++stars)
            if (o.name == names[stars] && o.activeSelf()) shown = stars, ++count;
    });
    return count == 1 ? shown : -1;
}

// The selection as a child sees it: every badge of every category shows the stars saved for
// its level, also after a category change; after the progress is cleared, every badge is empty.
TEST_F(StarsWorkTest, EveryBadgeOfEveryCategoryShowsItsSavedStarsUntilTheProgressIsCleared) {
    GameSaveData progress = menus_test::EverythingOpen();
    std::vector<std::int32_t>* saved[] = {&progress.saveStarsValue1, &progress.saveStarsValue2,
                                          &progress.saveStarsValue3};
    for (int category = 0; category < 3; ++category)
        for (int level = 0; level < 10; ++level) (*saved[category])[level] = (level + category) % 4;
    OpenSelection(progress);
    for (int category = 1; category <= 3; ++category) {
        OpenCategory(category);
        platform::GameObject& list = ShownObject("LevelSelectionScene" + std::to_string(category));
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(BadgeOf(list, level), (level - 1 + category - 1) % 4)
                << "category " << category << " level " << level;
    }

    // Clearing the progress takes a long press on the reset button of the category choice, the
    // grown-up gate and a yes.
    Tap("BackToCategories");
    const platform::Vec2 reset = WorldXY(ShownObject("resetdata"));
    engine.pointer().Press(reset);
    RunSeconds(3.2);
    engine.pointer().Release(reset);
    engine.Frame(kFrame);
    ASSERT_TRUE(gate_hands::PassGate(engine));
    Tap("ConfirmClear");
    RunSeconds(0.1);
    ASSERT_EQ(engine.sceneName(), "SelectMenuType");
    for (int category = 1; category <= 3; ++category) {
        platform::GameObject* list = FindObject("LevelSelectionScene" + std::to_string(category));
        ASSERT_NE(list, nullptr);
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(BadgeOf(*list, level), 0) << "category " << category << " level " << level;
    }
}

}  // namespace
