#include "menus/stars_work.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "menu_test_fixture.hpp"

namespace {

// Which of a slot's badges are shown: empty, one, two, three stars.
using SlotState = std::array<bool, 4>;

constexpr SlotState kEmpty = {true, false, false, false};
constexpr SlotState kAllPlaced = {true, true, true, true};

// Three badge slots placed with every badge shown, so that a slot left alone is easy to tell
// from one set to its empty badge.
class StarsWorkTest : public menus_test::MenuScenes {
protected:
    StarsWorkTest() {
        engine.RegisterScene("Badges", [this](platform::Scene& s) {
            auto& stars = s.Create("lockobj2").Add<StarsWork>();
            for (int slot = 0; slot < 3; ++slot) {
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
    std::array<std::array<platform::GameObject*, 4>, 3> badges_{};
};

struct StarsCase {
    int starsOfLevel;
    SlotState firstSlot;
};

class StarsBadgeTest : public StarsWorkTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsBadgeTest, OnlyTheFirstSlotShowsTheStarsOfTheLevel) {
    GameManager::Instance().StarsOfLevel = GetParam().starsOfLevel;
    Load("Badges");
    EXPECT_EQ(Slot(0), GetParam().firstSlot);
    EXPECT_EQ(Slot(1), kEmpty);
    EXPECT_EQ(Slot(2), kEmpty);
}

INSTANTIATE_TEST_SUITE_P(StarCounts, StarsBadgeTest,
                         ::testing::Values(StarsCase{0, kAllPlaced},
                                           StarsCase{1, {false, true, false, false}},
                                           StarsCase{2, {false, false, true, false}},
                                           StarsCase{3, {false, false, false, true}},
                                           StarsCase{4, kAllPlaced}, StarsCase{-1, kAllPlaced}),
                         [](const auto& info) {
                             const int n = info.param.starsOfLevel;
                             return n < 0 ? std::string("Negative") : "Stars" + std::to_string(n);
                         });

TEST_F(StarsWorkTest, StarWokrsChangesNothing) {
    GameManager::Instance().StarsOfLevel = 2;
    Load("Badges");
    const std::array<SlotState, 3> before = {Slot(0), Slot(1), Slot(2)};
    auto& stars = *engine.Find("lockobj2")->Get<StarsWork>();
    for (int category : {0, 1, 2, 3}) {
        GameManager::Instance().currentLevel = category;
        EXPECT_TRUE(stars.ReceiveMessage("StarWokrs"));
        EXPECT_EQ((std::array<SlotState, 3>{Slot(0), Slot(1), Slot(2)}), before);
    }
}

TEST_F(StarsWorkTest, EveryLevelOfTheSelectionShowsItsEmptyBadge) {
    Load("SelectMenuType");
    int slots = 0;
    engine.ForEachObject([&](platform::GameObject& o) {
        if (o.name.rfind("nostars", 0) != 0) return;
        ++slots;
        EXPECT_TRUE(o.activeSelf()) << o.name;
        for (auto& sibling : o.parent()->children()) {
            if (sibling->name.find("starlev") != std::string::npos) {
                EXPECT_FALSE(sibling->activeSelf()) << sibling->name;
            }
        }
    });
    EXPECT_EQ(slots, 30);
}

}  // namespace
