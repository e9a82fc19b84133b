/*
 * Loads the scene with a fixed random seed and checks it through the live objects it built. The
 * drawn order is a list of ten indexes into the word tiles: positions 0 to 2 go to the places, 3
 * stays on the pile, and 4 to 9 answer the six stars. Taps go in through the driver, and game time
 * has to run on before a flown word can be measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "extras/my_scene.hpp"
#include "extras/rand_unique_number.hpp"
#include "platform/pointer_input.hpp"
#include "support/game_driver.hpp"

// The word game "MyScene" as it is built: its random order names one of its 59 word tiles at
// every position, three words fly to the places, and each star sends the next word.

namespace {

using platform::GameObject;

bool At(const GameObject& object, platform::Vec3 place) {
    return std::abs(object.position().x - place.x) < 0.01f &&
           std::abs(object.position().y - place.y) < 0.01f;
}

class WordScene : public ::testing::Test {
protected:
    // The seed is set before the load, so whatever the scene draws while it starts comes from seed
    // 17.
    WordScene() {
        game.engine().random().Seed(17);
        game.Load("MyScene");
        words = game.ShownObject("MyScene").Get<MyScene>();
        order = words->UniqueObj.get();
    }

    // Takes a position in the drawn order, 0 to 9, not a tile number; there is no bounds check.
    GameObject& WordAtOrder(int position) { return *words->Words[order->randnumbers[position]]; }

    GameDriver game;
    MyScene* words = nullptr;
    const RandUniqueNumber* order = nullptr;
};

TEST_F(WordScene, EveryNumberOfTheOrderNamesADifferentWordTile) {
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(words->Words.size(), 59u);
    EXPECT_EQ(order->randnumbers.size(), 10u) << "three words, the skipped one, six stars";
    std::set<int> seen(order->randnumbers.begin(), order->randnumbers.end());
    EXPECT_EQ(seen.size(), order->randnumbers.size());
    for (int value : order->randnumbers) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, static_cast<int>(words->Words.size()));
    }
}

TEST_F(WordScene, ThreeWordsFlyToThePlacesAndEachStarBringsTheNext) {
    // Copied before any time runs, as the spot the skipped word must still be on at the end.
    const platform::Vec3 pile = WordAtOrder(3).position();
    game.RunSeconds(0.7);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(At(WordAtOrder(k), words->Places[k]->position())) << "place " << k;

    for (int star = 1; star <= 6; ++star) {
        SCOPED_TRACE("star " + std::to_string(star));
        GameObject& button = game.ShownObject("Star" + std::to_string(star));
        // Copied before the tap, which switches the star off.
        const platform::Vec3 place = button.position();
        game.TapAt(platform::TouchPointOf(button));
        EXPECT_FALSE(button.activeSelf()) << "the tapped star goes";
        game.RunSeconds(0.7);
        EXPECT_TRUE(At(WordAtOrder(3 + star), place)) << "the next word takes its place";
        // Star 1 sends position 4 and leaves the count at 5; star 6 sends position 9 and leaves it
        // at 10, the length of the order.
        EXPECT_EQ(words->count, 4 + star);
    }
    EXPECT_TRUE(At(WordAtOrder(3), pile)) << "the word at position 3 is never sent";
}

}  // namespace
