/*
 * Tests where the 16:9 view sits in a window of any shape, and how a window pixel maps back to a
 * point in the scene. The second part builds on the first: the rectangle from Letterbox is passed
 * to PixelToWorld, which combines it with the camera of the loaded scene.
 */
#include "app/backends/letterbox.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "support/row_printer.hpp"

using backends::Letterbox;
using backends::PixelRect;

namespace {

struct LetterboxCase {
    const char* name;
    int width, height;
    PixelRect expected;
};

using support::PrintTo;

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, KeepsSixteenToNineInTheMiddle) {
    const PixelRect r = Letterbox(GetParam().width, GetParam().height);
    const PixelRect& e = GetParam().expected;
    EXPECT_EQ(r.x, e.x);
    EXPECT_EQ(r.y, e.y);
    EXPECT_EQ(r.width, e.width);
    EXPECT_EQ(r.height, e.height);
}

// The side that is too long gets the bars. At 2000 x 720 the view is 720 x 16 / 9 = 1280 wide,
// leaving 360 on each side. At 1000 x 1000 its height of 562.5 becomes 563, and the 218.5 above it
// becomes 218. An empty window still gives a 1 x 1 view, so later divisions by its size do not
// meet zero.
INSTANTIATE_TEST_SUITE_P(Cases, LetterboxTest,
                         ::testing::Values(LetterboxCase{"Exact", 1280, 720, {0, 0, 1280, 720}},
                                           LetterboxCase{"Wide", 2000, 720, {360, 0, 1280, 720}},
                                           LetterboxCase{"Tall", 1000, 1000, {0, 218, 1000, 563}},
                                           LetterboxCase{"Portrait", 720, 1280, {0, 437, 720, 405}},
                                           LetterboxCase{"Empty", 0, 0, {0, 0, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PixelCase {
    const char* name;
    float x, y;
    platform::Vec2 expected;
};

class PixelToWorldTest : public ::testing::TestWithParam<PixelCase> {};

// A window of 2000 x 720 pixels shows the view in the 1280 pixels from x = 360; the camera
// stands at (1, 1) and sees 5 units above and below.
TEST_P(PixelToWorldTest, GoesThroughTheLetterboxAndTheCamera) {
    platform::Engine engine;
    engine.RegisterScene("View", [](platform::Scene& s) {
        platform::GameObject& camera = s.Create("camera");
        camera.SetLocalPosition({1, 1, -10});
        camera.Add<platform::Camera>();
    });
    // The camera exists only once the scene is loaded, so this must come before PixelToWorld.
    engine.LoadSceneNow("View");
    const platform::Vec2 w =
        backends::PixelToWorld(engine, GetParam().x, GetParam().y, backends::Letterbox(2000, 720));
    EXPECT_NEAR(w.x, GetParam().expected.x, 1e-4);
    EXPECT_NEAR(w.y, GetParam().expected.y, 1e-4);
}

// The 720 rows show 10 units, so one unit is 72 pixels. Pixel rows grow downward while y grows
// upward: row 0 is y = 1 + 5 = 6 and row 720 is y = -4. A pixel in the bar is not clamped to the
// view; 360 pixels left of it is 5 units further out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelToWorldTest,
    ::testing::Values(PixelCase{"Centre", 1000, 360, {1, 1}},
                      PixelCase{"TopLeftOfTheView", 360, 0, {1 - 5 * 16.f / 9, 6}},
                      PixelCase{"BottomRightOfTheView", 1640, 720, {1 + 5 * 16.f / 9, -4}},
                      PixelCase{"InTheLeftBar", 0, 360, {1 - 5 * 16.f / 9 - 360 / 72.f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
