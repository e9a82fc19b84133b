#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/backends/headless_backend.hpp"
#include "app/backends/letterbox.hpp"
#include "app/backends/view_mapping.hpp"
#include "app/bot/till_bot.hpp"
#include "platform/draw_damage.hpp"
#include "platform/draw_list.hpp"
#include "support/game_driver.hpp"

// A frame draws only where its picture changed, as the window and the page do: played on real
// scenes into a headless frame.

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr long kWholeFrame = static_cast<long>(kWidth) * kHeight;

std::unique_ptr<backends::HeadlessBackend> Screen() {
    auto screen = backends::HeadlessBackend::Create(kWidth, kHeight, TINYTILL_ASSET_DIR);
    EXPECT_TRUE(screen);
    return screen;
}

std::vector<std::uint8_t> PixelsOf(const backends::HeadlessBackend& screen) {
    const std::uint8_t* p = screen.pixels();
    return {p, p + kWholeFrame * 4};
}

struct StillCase {
    const char* scene;
    // Of the frames after the first, how many draw nothing at all, and the most any draws.
    bool allStill;
    long mostPixels;
};

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << c.scene;
}

class StillFrames : public ::testing::TestWithParam<StillCase> {};

// The parents' corner stands still: once drawn, its frames draw nothing, and the picture kept
// is the one a whole frame draws. The main menu's play button pulses: only around it is drawn.
TEST_P(StillFrames, DrawNothingOrOnlyWhatMoves) {
    const StillCase& c = GetParam();
    GameDriver game;
    game.Load(c.scene);
    auto screen = Screen();
    ASSERT_TRUE(screen);
    platform::DrawList list;
    platform::BuildDrawList(game.engine(), list);
    EXPECT_EQ(screen->RenderChanges(list).pixels, kWholeFrame);
    int nothingDrawn = 0, frames = 0;
    long most = 0;
    for (; frames < 180; ++frames) {
        game.RunFrames(1);
        platform::BuildDrawList(game.engine(), list);
        const long pixels = screen->RenderChanges(list).pixels;
        nothingDrawn += pixels == 0;
        most = std::max(most, pixels);
    }
    EXPECT_LE(most, c.mostPixels);
    if (!c.allStill) return;
    EXPECT_EQ(nothingDrawn, frames);
    auto whole = Screen();
    whole->Render(list);
    EXPECT_TRUE(PixelsOf(*screen) == PixelsOf(*whole)) << "the kept picture is not the frame's";
}

INSTANTIATE_TEST_SUITE_P(Scenes, StillFrames,
                         ::testing::Values(StillCase{"ParentsCorner", true, 0},
                                           StillCase{"Menu", false, kWholeFrame / 8}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Checks frames in a row: every pixel that differs between two whole frames lies in the damage
// found between their lists; what is left out of the damage would stay on the screen as it was.
class DamageCheck {
public:
    explicit DamageCheck(GameDriver& game) : game_(game), screen_(Screen()) {}

    void Frames(int count) {
        last_.clear();
        tracker_.Forget();
        for (int i = 0; i < count; ++i) Frame();
    }
    int partial = 0, still = 0;

private:
    void Frame() {
        game_.RunFrames(1);
        platform::BuildDrawList(game_.engine(), list_);
        const platform::DrawDamage& damage = tracker_.Next(list_);
        screen_->Render(list_);
        std::vector<std::uint8_t> now = PixelsOf(*screen_);
        if (!last_.empty() && !damage.full) {
            partial += !damage.nothing();
            still += damage.nothing();
            EXPECT_EQ(ChangedOutside(damage, now), 0)
                << "changed pixels outside the damage at " << game_.seconds() << " s";
        }
        last_.swap(now);
    }
    long ChangedOutside(const platform::DrawDamage& damage, const std::vector<std::uint8_t>& now) {
        std::vector<bool> inside(kWholeFrame, false);
        const backends::ViewMapping m = backends::ViewMapping::Of(list_.view, view_);
        for (const platform::DamageBox& box : damage.boxes) {
            const backends::PixelRect r = backends::PixelsOf(box, m);
            for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, kHeight); ++y)
                for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, kWidth); ++x)
                    inside[static_cast<std::size_t>(y) * kWidth + x] = true;
        }
        long missed = 0;
        for (long p = 0; p < kWholeFrame; ++p)
            if (!inside[p] && std::memcmp(&now[p * 4], &last_[p * 4], 4) != 0) ++missed;
        return missed;
    }

    GameDriver& game_;
    std::unique_ptr<backends::HeadlessBackend> screen_;
    const backends::PixelRect view_ = backends::Letterbox(kWidth, kHeight);
    platform::DamageTracker tracker_;
    platform::DrawList list_;
    std::vector<std::uint8_t> last_;
};

// Through a level the bot plays: the first customer's goods on the belt, the keys and the
// notes, and the win dialog as it opens.
TEST(ChangedDrawing, TheDamageHoldsEveryPixelThatChanged) {
    ChooseLevel(1, 1, 2);
    GameDriver game;
    game.Load("CashierCounter");
    TillBot::Attach(game.engine());
    DamageCheck check(game);
    check.Frames(60 * 15);
    EXPECT_GT(check.partial, 60);
    EXPECT_GT(check.still, 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 150));
    const int partialBefore = check.partial;
    check.Frames(60 * 3);
    EXPECT_GT(check.partial, partialBefore);
}

}  // namespace
