#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/pointer_input.hpp"
#include "platform/services.hpp"
#include "platform/sprite.hpp"
#include "platform/touch_answer.hpp"
#include "support/game_driver.hpp"
#include "till/drag_behaviour.hpp"

// A child touches what cannot act yet, or the wrong key: every such touch gets a kind answer in
// the frame it lands (the thing shakes, a soft sound plays), and the right move's hint grows
// after each slip, with a hand pointing at it after two. Menu and dialog buttons act when the
// finger lifts over them, so a finger sliding off changes its mind.

namespace {

using platform::GameObject;

class KindAnswers : public ::testing::Test {
protected:
    platform::SilentAudio& Audio() {
        return static_cast<platform::SilentAudio&>(game.engine().services().audio());
    }
    // Presses and, one frame later, looks: the answer must be there at once.
    bool ShakesWhenPressed(GameObject& thing) {
        const platform::Vec2 at = platform::TouchPointOf(thing);
        game.engine().pointer().Press(at);
        game.RunFrames(1);
        const auto* answer = thing.Get<platform::TouchAnswer>();
        const bool shaking = answer && answer->shaking();
        game.engine().pointer().Release(at);
        game.RunFrames(1);
        return shaking;
    }
    GameObject* PulsingDigitKey() {
        for (int d = 0; d <= 9; ++d)
            if (GameObject* key = game.FindShownObject("key" + std::to_string(d)); Pulses(key))
                return key;
        return nullptr;
    }
    // The slip hand's pictures drawn now, or the scene's own hint hands'.
    std::vector<platform::DrawCommand> Hands(const std::string& picture = "extra/hint_hand") {
        std::vector<platform::DrawCommand> hands;
        for (const auto& c : platform::BuildDrawList(game.engine()).commands)
            if (c.picture == picture) hands.push_back(c);
        return hands;
    }
    void StartTheCounter() {
        ChooseLevel(1, 1, 1);
        game.Load("CashierCounter");
        ASSERT_TRUE(game.Tap("PlayBtn"));
        ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
    }

    GameDriver game;
};

struct EarlyTouch {
    const char* name;
    // What the child touches while the goods wait for their price to be keyed.
    GameObject* (*thing)(GameDriver& game, GameObject& priceKey);
};

void PrintTo(const EarlyTouch& touch, std::ostream* out) {
    *out << touch.name;
}

class EarlyTouchAtTheCounter : public KindAnswers,
                               public ::testing::WithParamInterface<EarlyTouch> {};

TEST_P(EarlyTouchAtTheCounter, ShakesWithASoftSoundAndTheHandPointsAfterTwo) {
    StartTheCounter();
    GameObject& priceKey = *PulsingDigitKey();
    GameObject* thing = GetParam().thing(game, priceKey);
    ASSERT_NE(thing, nullptr);
    EXPECT_TRUE(Hands().empty());

    for (int slip = 1; slip <= 2; ++slip) {
        EXPECT_TRUE(ShakesWhenPressed(*thing)) << "slip " << slip;
        EXPECT_EQ(Audio().playsOf("Sounds/slip"), slip);
        game.RunSeconds(0.5);
    }
    const auto hands = Hands();
    ASSERT_EQ(hands.size(), 1u) << "after two slips a hand points at the price key";
    EXPECT_TRUE(Hands("counter/hand").empty()) << "one hand at a time: the step's hand gives way";
    const platform::Vec3 key = priceKey.position();
    EXPECT_LT(std::hypot(hands[0].x - key.x, hands[0].y - key.y), 1.6f);

    // The price key: the row of slips ends and the hand goes.
    ASSERT_TRUE(game.Tap(priceKey.name));
    EXPECT_EQ(game.engine().pointer().slipsInARow(), 0);
    EXPECT_TRUE(Hands().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyTouchAtTheCounter,
    ::testing::Values(EarlyTouch{"AnotherDigit",
                                 [](GameDriver& game, GameObject& priceKey) {
                                     return game.FindShownObject(priceKey.name == "key1" ? "key2"
                                                                                         : "key1");
                                 }},
                      EarlyTouch{"TheTotalKey",
                                 [](GameDriver& game, GameObject&) {
                                     return game.FindShownObject("keyTotal");
                                 }},
                      EarlyTouch{"TheCustomer",
                                 [](GameDriver& game, GameObject&) {
                                     const auto customers = game.TopLevelTagged("Customer");
                                     return customers.empty() ? nullptr : customers.back();
                                 }},
                      EarlyTouch{"TheGoodsBeforeTheirPrice",
                                 [](GameDriver& game, GameObject&) {
                                     const auto goods = game.TopLevelTagged("Goods");
                                     return goods.empty() ? nullptr : goods.back();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A new game has level 1 of the first category open, nothing else.
TEST_F(KindAnswers, ALockedLevelAndALockedCategoryShake) {
    game.Load("SelectMenuType");
    game.RunFrames(1);
    GameObject* level = game.FindShownObject("levelButtons2");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(ShakesWhenPressed(*level));
    EXPECT_EQ(Audio().playsOf("Sounds/slip"), 1);

    GameObject* back = nullptr;
    game.engine().ForEachObject([&](GameObject& o) {
        if (o.name == "BackToCategories" && o.activeInHierarchy()) back = &o;
    });
    ASSERT_NE(back, nullptr);
    game.TapAt(platform::TouchPointOf(*back));
    game.RunSeconds(0.5);
    GameObject* category = game.FindShownObject("SelectCategoriesCanvus/SelectCategories/buttons3");
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(ShakesWhenPressed(*category));
    EXPECT_EQ(Audio().playsOf("Sounds/slip"), 2);
    EXPECT_EQ(game.engine().sceneName(), "SelectMenuType") << "and nothing else happens";
    EXPECT_TRUE(game.IsShown("SelectCategoriesCanvus/SelectCategories"));
}

// The pause dialog's go-on button: nothing at finger-down, nothing when the finger slides off
// and lifts elsewhere; the game goes on only when the finger lifts over it.
TEST_F(KindAnswers, APauseDialogButtonActsOnlyWhenTheFingerLiftsOverIt) {
    StartTheCounter();
    ASSERT_TRUE(game.Tap("PauseButton"));
    ASSERT_TRUE(game.IsShown("PauseMenuDialog"));
    const platform::Vec2 resume = platform::TouchPointOf(game.ShownObject("ResumeButton"));
    platform::PointerInput& finger = game.engine().pointer();

    finger.Press(resume);
    game.RunFrames(1);
    EXPECT_TRUE(finger.ShowsPressed(game.ShownObject("ResumeButton")));
    EXPECT_TRUE(game.IsShown("PauseMenuDialog")) << "not at finger-down";
    finger.Move({resume.x, resume.y + 3});
    game.RunFrames(1);
    EXPECT_FALSE(finger.ShowsPressed(game.ShownObject("ResumeButton"))) << "slid off: it stands up";
    finger.Release({resume.x, resume.y + 3});
    game.RunFrames(1);
    EXPECT_TRUE(game.IsShown("PauseMenuDialog"));
    EXPECT_EQ(game.engine().timeScale(), 0);

    ASSERT_TRUE(game.Tap("ResumeButton"));
    EXPECT_FALSE(game.IsShown("PauseMenuDialog"));
    EXPECT_EQ(game.engine().timeScale(), 1);
}

// A drag's hint grows as a key's does: the thing to drag pulses wider after each stray drop,
// the hand points at it after two, and a drop where it belongs ends the row.
struct DragStep {
    const char* name;
    const char* hint;  // the counter's hand that shows the step
    // Plays the counter up to the step and gives the thing to drag.
    GameObject* (*reach)(GameDriver& game);
    const char* goal;  // where the thing belongs
};

void PrintTo(const DragStep& step, std::ostream* out) {
    *out << step.name;
}

bool CanBeDragged(const GameObject* thing) {
    if (!thing || !thing->activeInHierarchy()) return false;
    for (const auto* drag : thing->GetAll<DragBehaviour>())
        if (drag->enabled()) return true;
    return false;
}

GameObject* PulsingKeyOf(GameDriver& game) {
    for (int d = 1; d <= 9; ++d)
        if (GameObject* key = game.FindShownObject("key" + std::to_string(d)); Pulses(key))
            return key;
    return nullptr;
}

GameObject* DraggableGoods(GameDriver& game) {
    for (GameObject* goods : game.TopLevelTagged("Goods"))
        if (CanBeDragged(goods)) return goods;
    return nullptr;
}

// Keys the price of the first goods: they may go into the bag.
GameObject* GoodsForTheBag(GameDriver& game) {
    if (!game.Tap("PlayBtn")) return nullptr;
    if (!game.RunUntil([&] { return PulsingKeyOf(game) != nullptr; }, 10)) return nullptr;
    game.TapAt(platform::TouchPointOf(*PulsingKeyOf(game)));
    game.Tap("keyplus");
    if (!game.RunUntil([&] { return game.IsShown("HandProductToBagIndication"); }, 3))
        return nullptr;
    return DraggableGoods(game);
}

// Bags every good, asks the customer to pay and presses total: the notes lie on the counter.
GameObject* NotesForTheBox(GameDriver& game) {
    if (!GoodsForTheBag(game)) return nullptr;
    while (GameObject* goods = DraggableGoods(game)) {
        game.DragBetween(platform::TouchPointOf(*goods),
                         platform::TouchPointOf(game.ShownObject("ShoppingBag")));
        game.RunUntil(
            [&] { return PulsingKeyOf(game) != nullptr || game.IsShown("TapOnCustomer"); }, 8);
        if (GameObject* key = PulsingKeyOf(game)) {
            game.TapAt(platform::TouchPointOf(*key));
            game.Tap("keyplus");
            game.RunUntil([&] { return DraggableGoods(game) != nullptr; }, 3);
        }
    }
    if (!game.IsShown("TapOnCustomer")) return nullptr;
    game.TapAt(platform::TouchPointOf(*game.TopLevelTagged("Customer").at(0)));
    game.Tap("keyTotal");
    if (!game.RunUntil([&] { return game.IsShown("HandMoneyToBankIndication"); }, 3))
        return nullptr;
    for (GameObject* note : game.CustomerNotes())
        if (CanBeDragged(note)) return note;
    return nullptr;
}

GameObject* Draggable(const std::vector<GameObject*>& things) {
    for (GameObject* thing : things)
        if (CanBeDragged(thing)) return thing;
    return nullptr;
}

// Pays every note into the box: the change waits in the box's slots.
GameObject* ChangeForThePurse(GameDriver& game) {
    if (!NotesForTheBox(game)) return nullptr;
    const platform::Vec2 box = platform::TouchPointOf(game.ShownObject("MoneyBox"));
    while (GameObject* note = Draggable(game.CustomerNotes()))
        game.DragBetween(platform::TouchPointOf(*note), box);
    if (!game.RunUntil([&] { return Draggable(game.TopLevelTagged("Change")) != nullptr; }, 3))
        return nullptr;
    return Draggable(game.TopLevelTagged("Change"));
}

// Carries the change into the purse: the bill is printed.
GameObject* BillForThePurse(GameDriver& game) {
    if (!ChangeForThePurse(game)) return nullptr;
    const platform::Vec2 purse = platform::TouchPointOf(game.ShownObject("PurseBoxOn"));
    for (int carried = 0; carried < 10 && !game.IsShown("HandBillToCustomer"); ++carried) {
        if (GameObject* change = Draggable(game.TopLevelTagged("Change")))
            game.DragBetween(platform::TouchPointOf(*change), purse);
        game.RunSeconds(0.5);
    }
    if (!game.RunUntil([&] { return Draggable(game.TopLevelTagged("Bill")) != nullptr; }, 5))
        return nullptr;
    return Draggable(game.TopLevelTagged("Bill"));
}

class DragHints : public KindAnswers, public ::testing::WithParamInterface<DragStep> {
protected:
    // How much wider and narrower than itself the thing is drawn over one second: its pulse.
    float PulseOf(const GameObject& thing) {
        const auto* sprite = thing.Get<platform::Sprite>();
        if (!sprite) return -1;
        float widest = 0, narrowest = 1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames(1);
            const platform::Vec3 at = thing.position();
            for (const auto& c : platform::BuildDrawList(game.engine()).commands)
                if (c.picture == sprite->picture && std::abs(c.x - at.x) < 0.05f &&
                    std::abs(c.y - at.y) < 0.05f) {
                    widest = std::max(widest, c.width);
                    narrowest = std::min(narrowest, c.width);
                }
        }
        return widest > 0 ? (widest - narrowest) / (widest + narrowest) : -1;
    }
    // Carries the thing up, away from everything that takes it, and lets go.
    void DropAstray(GameObject& thing) {
        const platform::Vec2 from = platform::TouchPointOf(thing);
        game.DragBetween(from, {from.x, from.y + 2.2f});
        game.RunFrames(1);
    }
};

TEST_P(DragHints, GrowAfterEachStrayDropAndEndWhenTheThingLands) {
    ChooseLevel(1, 1, 1);
    game.Load("CashierCounter");
    GameObject* thing = GetParam().reach(game);
    ASSERT_NE(thing, nullptr) << "the counter never reached the step";
    ASSERT_TRUE(game.IsShown(GetParam().hint));
    EXPECT_LT(PulseOf(*thing), 0.02f) << "no pulse before a slip: the counter's hand shows";

    const float pulseAfter[] = {0.15f, 0.22f};
    for (int slip = 1; slip <= 2; ++slip) {
        DropAstray(*thing);
        EXPECT_EQ(game.engine().pointer().slipsInARow(), slip);
        ASSERT_TRUE(CanBeDragged(thing)) << "a stray drop goes back home, slip " << slip;
        const auto* answer = thing->Get<platform::TouchAnswer>();
        EXPECT_TRUE(answer && answer->shaking()) << "what was dropped shakes, slip " << slip;
        EXPECT_NEAR(PulseOf(*thing), pulseAfter[slip - 1], 0.02f) << "slip " << slip;
        EXPECT_EQ(Hands().empty(), slip < 2) << "slip " << slip;
    }
    const auto hands = Hands();
    ASSERT_FALSE(hands.empty());
    const platform::Vec3 at = thing->position();
    EXPECT_LT(std::hypot(hands[0].x - at.x, hands[0].y - at.y), 1.6f)
        << "the hand points at the thing to drag";

    game.DragBetween(platform::TouchPointOf(*thing),
                     platform::TouchPointOf(game.ShownObject(GetParam().goal)));
    game.RunFrames(1);
    EXPECT_EQ(game.engine().pointer().slipsInARow(), 0) << "a drop that lands ends the row";
    EXPECT_TRUE(Hands().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DragHints,
    ::testing::Values(
        DragStep{"GoodsToTheBag", "HandProductToBagIndication", GoodsForTheBag, "ShoppingBag"},
        DragStep{"NotesToTheMoneyBox", "HandMoneyToBankIndication", NotesForTheBox, "MoneyBox"},
        DragStep{"ChangeToThePurse", "HandReturnMoney", ChangeForThePurse, "PurseBoxOn"},
        DragStep{"BillToThePurse", "HandBillToCustomer", BillForThePurse, "PurseBoxOn"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
