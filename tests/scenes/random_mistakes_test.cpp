#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "parents/game_settings.hpp"
#include "platform/pointer_input.hpp"
#include "platform/random.hpp"
#include "scenes/game_reset.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"
#include "till/call_again_all.hpp"

// Whatever a child has tapped or dragged so far, the right moves by touch alone can still finish
// the level. Each run plays the first level of a counter scene with all of its customers: at
// every moment of serving a customer it first makes a few wrong taps and drags, drawn from a
// seeded random source, at the places where things stand; then the game's bot makes the right
// moves until the next moment. Every run must reach the win dialog in a bounded time of play,
// having served every customer of the level.

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr int kSeedsPerShard = 10;
constexpr int kShards = 20;  // 200 seeds per scene
constexpr int kMostMistakesAtAMoment = 3;
constexpr double kMaxSeconds = 420;

// Where a wrong tap may land: the counter below the top bar, whose pause, sound and shop
// buttons take taps that are no mistakes.
constexpr float kLeft = -8.5f, kRight = 8.5f, kBottom = -4.6f, kTop = 3.5f;

const char* const kKeys[] = {"key0", "key1", "key2", "key3",   "key4",     "key5",    "key6",
                             "key7", "key8", "key9", "keydot", "keyClear", "keyplus", "keyTotal"};
const char* const kThingTags[] = {"Goods", "Cash", "Change", "Bill", "Customer"};
const char* const kReceivers[] = {"ShoppingBag", "MoneyBox", "PurseBoxOn"};
// The hints and panels that tell one moment of serving a customer from the next.
const char* const kMoments[] = {
    "EnterAmountandPlus", "HandProductToBagIndication", "TapOnCustomer",
    "HandTotal",          "HandMoneyToBankIndication",  "HandReturnMoney",
    "HandBillToCustomer", "CustomerGivingCash",         "MoneyBox"};

// The wrong moves of a child: taps on any key, on the customer or anywhere on the counter, and
// drags of anything that lies there onto any receiver or anywhere.
class Mistakes {
public:
    explicit Mistakes(std::uint64_t seed) : random_(seed) {}

    int HowManyNow() { return random_.Range(0, kMostMistakesAtAMoment + 1); }

    void MakeOne(GameDriver& game) {
        switch (random_.Range(0, 4)) {
            case 0:
                TapKey(game);
                break;
            case 1:
                TapSomewhere(game);
                break;
            default:
                DragSomething(game);
                break;
        }
    }

    const std::string& made() const { return made_; }

private:
    Vec2 SomePlace() {
        return {kLeft + (kRight - kLeft) * random_.Unit(),
                kBottom + (kTop - kBottom) * random_.Unit()};
    }

    void TapKey(GameDriver& game) {
        const char* key = kKeys[random_.Range(0, std::size(kKeys))];
        Note(std::string("tap ") + key);
        game.Tap(key);
    }

    void TapSomewhere(GameDriver& game) {
        const Vec2 at = SomePlace();
        Note("tap at " + Place(at));
        game.TapAt(at);
    }

    void DragSomething(GameDriver& game) {
        std::vector<GameObject*> things;
        for (const char* tag : kThingTags)
            for (GameObject* o : game.TopLevelTagged(tag))
                if (o->name != "MoneyBox") things.push_back(o);
        if (things.empty()) return TapSomewhere(game);
        GameObject& thing = *things[random_.Range(0, static_cast<int>(things.size()))];
        Vec2 to = SomePlace();
        std::string where = Place(to);
        const char* receiver = kReceivers[random_.Range(0, std::size(kReceivers))];
        if (random_.Unit() < 0.6f)
            if (GameObject* r = game.FindShownObject(receiver)) {
                to = platform::TouchPointOf(*r);
                where = receiver;
            }
        Note("drag " + thing.name + " to " + where);
        game.DragBetween(platform::TouchPointOf(thing), to);
    }

    static std::string Place(Vec2 at) {
        std::ostringstream out;
        out.precision(3);
        out << "(" << at.x << ", " << at.y << ")";
        return out.str();
    }

    void Note(const std::string& move) { made_ += "  " + move + "\n"; }

    platform::Random random_;
    std::string made_;
};

struct MistakesCase {
    const char* scene;
    int category;
    int shard;
};

void PrintTo(const MistakesCase& c, std::ostream* out) {
    *out << c.scene << " seeds " << c.shard * kSeedsPerShard << "+";
}

// Which hints and panels show: a new moment of serving a customer begins when it changes.
std::string Moment(const GameDriver& game) {
    std::string moment;
    for (const char* name : kMoments) moment += game.IsShown(name) ? '1' : '0';
    return moment;
}

// The counter takes wrong moves while a customer is served there (in category 2, once the
// shopper has come to the till) and no dialog is up.
bool AtTheCounter(const GameDriver& game) {
    if (game.IsShown("PauseMenuDialog") || game.IsShown("TargetWindowDialog")) return false;
    if (game.IsShown("WinDialog")) return false;
    return game.IsShown("CashierCounter") && game.IsShown("TimmerMover");
}

class RandomMistakes : public ::testing::TestWithParam<MistakesCase> {};

TEST_P(RandomMistakes, RightMovesStillFinishTheLevel) {
    const MistakesCase c = GetParam();
    for (int n = 0; n < kSeedsPerShard; ++n) {
        const std::uint64_t seed = static_cast<std::uint64_t>(c.shard * kSeedsPerShard + n) + 1;
        ResetGameState();
        GameDriver game;
        // The level's real count of customers: the turn to the next one (in category 2 the
        // shop loaded again) meets the mistakes too.
        ChooseLevel(c.category, 1, GameSettings::CustomerLevel1);
        game.engine().random().Seed(seed);
        game.Load(c.scene);
        BotPlay play(game);
        Mistakes mistakes(seed * 7919);

        std::string moment;
        const auto won = [&] { return game.IsShown("WinDialog"); };
        while (!won() && game.seconds() < kMaxSeconds) {
            play.Until([&] { return won() || (AtTheCounter(game) && Moment(game) != moment); },
                       kMaxSeconds - game.seconds());
            if (won() || !AtTheCounter(game)) continue;
            moment = Moment(game);
            for (int i = mistakes.HowManyNow(); i > 0 && AtTheCounter(game); --i)
                mistakes.MakeOne(game);
        }
        ASSERT_TRUE(won()) << c.scene << ", seed " << seed << ": stuck at " << game.seconds()
                           << " s after '" << play.bot().lastRule() << "'; the wrong moves were:\n"
                           << mistakes.made();
        EXPECT_EQ(game.Label("EarnedCoinsText"),
                  std::to_string(CallAgainAll::kCoinsPerCustomer * GameSettings::CustomerLevel1))
            << "every customer served, seed " << seed;
        EXPECT_NE(game.Label("BagsCountertxt").front(), '-') << "seed " << seed;
        const auto saved = game.SavedProgress();
        ASSERT_TRUE(saved.has_value()) << "seed " << seed;
        const int unlocked[] = {0, saved->unlockLevel1, saved->unlockLevel2, saved->unlockLevel3};
        EXPECT_EQ(unlocked[c.category], 2) << "seed " << seed;
    }
}

std::vector<MistakesCase> AllCases() {
    std::vector<MistakesCase> cases;
    for (const auto& [scene, category] :
         {std::pair{"CashierCounter", 1}, std::pair{"Category2", 2}, std::pair{"Category3", 3}})
        for (int shard = 0; shard < kShards; ++shard) cases.push_back({scene, category, shard});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CounterScenes, RandomMistakes, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "Seeds" +
                                    std::to_string(info.param.shard * kSeedsPerShard);
                         });

}  // namespace
