/*
 * Switches a RandUniqueNumber on inside a one-object scene and checks the numbers it draws from a
 * pool of 59 values, 0 to 58. Load builds the scene through the engine, so the draw has already
 * run when a test gets the component. Switching its object off and on makes it draw anew, which
 * two tests do many times to look for repeats and for bias.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "extras/rand_unique_number.hpp"
#include "platform/engine.hpp"

using namespace platform;

namespace {

// A scene with one RandUniqueNumber of the given length, switched on when the scene loads.
class UniqueOrderTest : public ::testing::Test {
protected:
    RandUniqueNumber& Load(int length) {
        engine.RegisterScene("R", [length](Scene& s) {
            // -1 lies outside the pool's 0 to 58, so a place the draw left unfilled would show in
            // the tests.
            s.Create("order").Add<RandUniqueNumber>().randnumbers.assign(length, -1);
        });
        engine.LoadSceneNow("R");
        return *engine.scene().roots()[0]->Get<RandUniqueNumber>();
    }
    Engine engine;
};

TEST_F(UniqueOrderTest, LengthZeroDrawsNothingAndKeepsTheWholePool) {
    RandUniqueNumber& order = Load(0);
    EXPECT_TRUE(order.randnumbers.empty());
    EXPECT_EQ(order.pool().size(), 59u);
}

TEST_F(UniqueOrderTest, Length59IsAPermutationAndEmptiesThePool) {
    RandUniqueNumber& order = Load(59);
    // Once sorted, sorted[i] == i holds for all 59 places only if each value came up exactly once.
    std::vector<int> sorted = order.randnumbers;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 59; ++i) EXPECT_EQ(sorted[i], i);
    EXPECT_TRUE(order.pool().empty());
}

TEST_F(UniqueOrderTest, EverySwitchOnDrawsFromAFreshPoolWithoutRepeats) {
    RandUniqueNumber& order = Load(40);
    for (int fill = 0; fill < 20; ++fill) {
        order.gameObject().SetActive(false);
        order.gameObject().SetActive(true);
        const std::set<int> distinct(order.randnumbers.begin(), order.randnumbers.end());
        ASSERT_EQ(distinct.size(), 40u) << "fill " << fill;
        EXPECT_GE(*distinct.begin(), 0);
        EXPECT_LE(*distinct.rbegin(), 58);
        // 59 - 40 leaves 19 each time; without a refill the next fill would find too few values.
        EXPECT_EQ(order.pool().size(), 19u);
    }
}

TEST_F(UniqueOrderTest, EveryValueTurnsUpInEveryPositionEquallyOften) {
    RandUniqueNumber& order = Load(4);
    // 23600 fills, so that at each position a value is expected 23600 / 59 = 400 times.
    constexpr int kFills = 59 * 400;
    std::array<std::array<int, 59>, 4> seen{};
    for (int fill = 0; fill < kFills; ++fill) {
        order.gameObject().SetActive(false);
        order.gameObject().SetActive(true);
        for (int pos = 0; pos < 4; ++pos) ++seen[pos][order.randnumbers[pos]];
    }
    // 400 expected per cell; a fair draw stays well inside 400 +- 100 (about 5 sigma).
    for (int pos = 0; pos < 4; ++pos)
        for (int v = 0; v < 59; ++v) EXPECT_NEAR(seen[pos][v], 400, 100) << pos << "," << v;
}

TEST(SwapElements, ExchangesTwoPositions) {
    RandUniqueNumber order;
    std::vector<int> list{5, 6, 7};
    order.SwapElements(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{7, 6, 5}));
    order.SwapElements(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{7, 6, 5}));
}

}  // namespace
