#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/backends/text_cache.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "support/game_driver.hpp"

// Words and numbers measured as the game draws them (DejaVu Sans Bold at the label's height)
// against the box they stand in: every good's name on its word tile, and the longest amounts on
// the calculator's display.

namespace {

using platform::GameObject;

constexpr float kPixelsPerUnit = 100;
// Letters keep this far from a frame's inner edge (scene units).
constexpr float kAir = 0.12f;

class LabelRoom : public ::testing::Test {
protected:
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(frame);
        ASSERT_NE(renderer, nullptr);
        text = std::make_unique<backends::TextCache>(renderer);
    }
    void TearDown() override {
        text.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
    // How wide the label is drawn, in scene units.
    float WidthOf(const GameObject& o) {
        const auto* label = o.Get<platform::TextLabel>();
        const auto* line =
            text->Get(label->text(), static_cast<int>(label->height * kPixelsPerUnit), label->bold);
        return line ? line->width / kPixelsPerUnit : 0;
    }
    static float HalfWidth(const GameObject& o) { return o.Get<platform::Sprite>()->size.x / 2; }

    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<backends::TextCache> text;
    GameDriver game;
};

// The name sits between the good's picture and the tile's right edge.
TEST_F(LabelRoom, EveryGoodsNameFitsItsWordTile) {
    game.Load("MyScene");
    int tiles = 0;
    game.engine().ForEachObject([&](GameObject& tile) {
        if (tile.name.rfind("Word ", 0) != 0) return;
        ++tiles;
        const GameObject* picture = nullptr;
        const GameObject* word = nullptr;
        for (const auto& child : tile.children()) {
            if (child->name == "Picture") picture = child.get();
            if (child->name == "Text") word = child.get();
        }
        ASSERT_TRUE(picture && word) << tile.name;
        const float left = picture->position().x + HalfWidth(*picture);
        const float right = tile.position().x + HalfWidth(tile) - kAir;  // the tile's rim
        const float half = WidthOf(*word) / 2;
        EXPECT_GE(word->position().x - half, left) << tile.name << " runs into its picture";
        EXPECT_LE(word->position().x + half, right) << tile.name << " runs off its tile";
    });
    EXPECT_GT(tiles, 50);
}

// The display shows at most a three-digit sum on the left and the one-digit change after its
// caption on the right; none of them may reach the frame or each other.
TEST_F(LabelRoom, TheLongestAmountsStayInsideTheCalculatorDisplay) {
    game.Load("CashierCounter");
    GameObject& display = game.ShownObject("CalculatorDisplay");
    GameObject& bill = *game.FindShownObject("CalculatorBillText");
    GameObject* change = nullptr;
    GameObject* caption = nullptr;
    game.engine().ForEachObject([&](GameObject& o) {
        if (o.name == "CalculatorBalanceText") change = &o;
        if (o.name == "BalanceWord") caption = &o;
    });
    ASSERT_TRUE(change && caption);
    bill.Get<platform::TextLabel>()->SetText("190");
    change->Get<platform::TextLabel>()->SetText("9");

    const float frameLeft = display.position().x - HalfWidth(display) + 2 * kAir;
    const float frameRight = display.position().x + HalfWidth(display) - 2 * kAir;
    const float frameTop =
        display.position().y + display.Get<platform::Sprite>()->size.y / 2 - 2 * kAir;
    const float frameBottom =
        display.position().y - display.Get<platform::Sprite>()->size.y / 2 + 2 * kAir;
    const float billRight = bill.position().x + WidthOf(bill) / 2;
    EXPECT_GE(bill.position().x - WidthOf(bill) / 2, frameLeft);
    for (GameObject* o : {change, caption}) {
        const float half = WidthOf(*o) / 2;
        const float capHalf = o->Get<platform::TextLabel>()->height / 2;
        EXPECT_GE(o->position().x - half, billRight + kAir) << o->name << " meets the sum";
        EXPECT_LE(o->position().x + half, frameRight) << o->name;
        EXPECT_LE(o->position().y + capHalf, frameTop) << o->name;
        EXPECT_GE(o->position().y - capHalf, frameBottom) << o->name;
    }
    EXPECT_LE(caption->position().x + WidthOf(*caption) / 2,
              change->position().x - WidthOf(*change) / 2 - kAir)
        << "the caption stands before the change";
}

}  // namespace
