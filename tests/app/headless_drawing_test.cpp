/*
 * Draws small hand-made scenes with the headless backend and checks single pixels of the result. A
 * test fills the fixture's draw list, and Draw renders it, saves it as a PNG and loads that again,
 * so the probes see what a saved frame holds. At the usual size a scene point (x, y) lands on
 * pixel (160 + 18x, 90 - 18y), and the probe positions are worked out from that. Probes keep a few
 * pixels away from edges, where colours may be blended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/backends/headless_backend.hpp"
#include "app/backends/png_file.hpp"
#include "platform/log.hpp"
#include "support/row_printer.hpp"
#include "support/temp_folder.hpp"

using namespace backends;
using platform::DrawCommand;
using platform::DrawList;

namespace {

// Packed as red, green, blue, alpha from the top byte down. Each has full alpha, so none of them
// equals 0, which the turn cases use to mean "not checked".
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kMagenta = 0xFF00FFFF;
constexpr std::uint32_t kBlack = 0x000000FF;
// The same colour as the view background given in SetUp; the two must change together.
constexpr std::uint32_t kBackground = 0x204060FF;

// Draws frames of 320 x 180 pixels, 18 pixels per scene unit, with a few test pictures:
// "test/red", "test/white", and "test/halves" (red on the left, blue on the right).
class HeadlessDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture name "test/red" stands for art/test/red.svg under the folder handed to the
        // backend.
        std::filesystem::create_directories(folder / "art/test");
        WriteSvg("red", R"(<rect width="100" height="100" fill="#ff0000"/>)");
        WriteSvg("white", R"(<rect width="100" height="100" fill="#ffffff"/>)");
        WriteSvg("halves", R"(<rect width="50" height="100" fill="#ff0000"/>)"
                           R"(<rect x="50" width="50" height="100" fill="#0000ff"/>)");
        list.view.background = {0x20, 0x40, 0x60, 255};
    }
    void WriteSvg(const std::string& name, const std::string& body) {
        std::ofstream(folder / ("art/test/" + name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << body << "</svg>";
    }
    // Makes a new backend for each call, so a test may write further pictures before it draws. If
    // the frame cannot be made or read back, the result is a default picture, which the size
    // checks in the tests are there to catch.
    RgbaPicture Draw(int width = 320, int height = 180) {
        auto backend = HeadlessBackend::Create(width, height, folder.path());
        EXPECT_TRUE(backend);
        if (!backend) return {};
        backend->Render(list);
        EXPECT_TRUE(backend->SavePng(folder / "frame.png"));
        return LoadPng(folder / "frame.png").value_or(RgbaPicture{});
    }
    // The reference points into list.commands, and the next push_back may move the elements. Use
    // it at once, as the tests do, and not after adding another command.
    DrawCommand& AddPicture(const std::string& picture, float x, float y, float size) {
        DrawCommand c;
        c.picture = picture;
        c.x = x;
        c.y = y;
        c.width = c.height = size;
        list.commands.push_back(c);
        return list.commands.back();
    }
    DrawCommand& AddText(const std::string& text, float x, float y, float height,
                         platform::TextAlign align) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = text;
        c.x = x;
        c.y = y;
        c.textHeight = height;
        c.align = align;
        c.color = {255, 255, 255, 255};
        list.commands.push_back(c);
        return list.commands.back();
    }

    TempFolder folder;
    DrawList list;
};

// The square 2 units wide at (-5, 3) is 36 pixels wide around pixel (70, 36): left of the
// middle and, with y up in the scene, in the upper half of the frame.
TEST_F(HeadlessDrawingTest, PicturesLandWhereTheSceneSaysWithYGrowingUpward) {
    AddPicture("test/red", -5, 3, 2);
    const RgbaPicture frame = Draw();
    ASSERT_EQ(frame.width, 320);
    EXPECT_EQ(frame.At(70, 36), kRed);
    // The square reaches 18 pixels from its centre, so 16 is still inside and 20 is outside.
    EXPECT_EQ(frame.At(70 - 16, 36), kRed);
    EXPECT_EQ(frame.At(70 + 16, 36 + 16), kRed);
    EXPECT_EQ(frame.At(70 - 20, 36), kBackground);
    EXPECT_EQ(frame.At(70, 36 + 20), kBackground);
    // The mirrored row, 144, would be red if y grew downward.
    EXPECT_EQ(frame.At(70, 180 - 36), kBackground);
}

TEST_F(HeadlessDrawingTest, TheViewFollowsTheCamera) {
    // The camera stands on the square, so the square moves to the middle of the frame and its
    // former place at (70, 36) is empty.
    list.view.centerX = -5;
    list.view.centerY = 3;
    AddPicture("test/red", -5, 3, 2);
    const RgbaPicture frame = Draw();
    EXPECT_EQ(frame.At(160, 90), kRed);
    EXPECT_EQ(frame.At(70, 36), kBackground);
}

TEST_F(HeadlessDrawingTest, LaterCommandsCoverEarlierOnes) {
    AddPicture("test/red", 0, 0, 4);
    AddPicture("test/halves", 0, 0, 2);
    const RgbaPicture frame = Draw();
    // The small picture reaches 18 pixels from the middle and the large one 36. So 9 pixels either
    // way shows the two halves on top, and 27 shows the red one underneath.
    EXPECT_EQ(frame.At(160 - 9, 90), kRed);
    EXPECT_EQ(frame.At(160 + 9, 90), kBlue);
    EXPECT_EQ(frame.At(160 + 27, 90), kRed);
}

struct TurnCase {
    const char* name;
    float rotation;
    bool flipX;
    // Colours 9 pixels from the centre; 0 where the seam of the halves passes, which is mixed.
    std::uint32_t left, right, top, bottom;
};

using support::PrintTo;

class HeadlessDrawingTurnTest : public HeadlessDrawingTest,
                                public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HeadlessDrawingTurnTest, PicturesTurnCounterClockwiseAndMirror) {
    DrawCommand& c = AddPicture("test/halves", 0, 0, 2);
    c.rotation = GetParam().rotation;
    c.flipX = GetParam().flipX;
    const RgbaPicture frame = Draw();
    const TurnCase& t = GetParam();
    const struct {
        int x, y;
        std::uint32_t colour;
    } probes[] = {{-9, 0, t.left}, {9, 0, t.right}, {0, -9, t.top}, {0, 9, t.bottom}};
    // The offsets are in pixels with y downward, so -9 is the probe above the centre.
    for (const auto& p : probes) {
        if (p.colour == 0) continue;
        EXPECT_EQ(frame.At(160 + p.x, 90 + p.y), p.colour) << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessDrawingTurnTest,
                         ::testing::Values(TurnCase{"Upright", 0, false, kRed, kBlue, 0, 0},
                                           TurnCase{"Mirrored", 0, true, kBlue, kRed, 0, 0},
                                           // A quarter turn to the left takes the left half down.
                                           TurnCase{"QuarterLeft", 90, false, 0, 0, kBlue, kRed},
                                           TurnCase{"QuarterRight", -90, false, 0, 0, kRed, kBlue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessDrawingTest, TintAndAlphaColourThePicture) {
    // Tinting multiplies the colours: white times blue is blue. The second picture has alpha 0 and
    // must leave the background untouched.
    AddPicture("test/white", -4, 0, 2).color = {0, 0, 255, 255};
    AddPicture("test/white", 4, 0, 2).color = {255, 255, 255, 0};
    const RgbaPicture frame = Draw();
    EXPECT_EQ(frame.At(160 - 72, 90), kBlue);
    EXPECT_EQ(frame.At(160 + 72, 90), kBackground);
}

TEST_F(HeadlessDrawingTest, AMissingPictureIsAMagentaBoxLoggedOnce) {
    AddPicture("nothing/here", 0, 0, 2);
    AddPicture("nothing/here", 4, 0, 2);
    // Must exist before Draw, because the message is logged while the frame is made.
    platform::LogCapture log;
    const RgbaPicture frame = Draw();
    EXPECT_EQ(frame.At(160, 90), kMagenta);
    EXPECT_EQ(frame.At(160 + 72, 90), kMagenta);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Only the start of the line is compared, so more text may follow the name.
    EXPECT_EQ(log.Lines()[0].rfind("missing picture: nothing/here", 0), 0u);
}

// The rows and columns where text of the given colour shows, as a box in pixels.
struct InkBox {
    // Starts inside out, so the first inked pixel sets all four sides. With no ink right stays -1,
    // which the text test checks first.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

InkBox InkOf(const RgbaPicture& frame) {
    InkBox box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint32_t p = frame.At(x, y);
            const int red = static_cast<int>(p >> 24);
            if (red < 0xC0) continue;  // the background's red is 0x20; the letters are white
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

struct AlignCase {
    const char* name;
    platform::TextAlign align;
    bool inkLeftOfAnchor, inkRightOfAnchor;
};

class HeadlessDrawingTextTest : public HeadlessDrawingTest,
                                public ::testing::WithParamInterface<AlignCase> {};

// Capitals 2 units tall are 36 pixels tall, and their middle lies on the label's position.
TEST_P(HeadlessDrawingTextTest, CapitalsAreTheLabelsHeightAndSitOnItsPosition) {
    AddText("HIH", 0, 1, 2, GetParam().align);
    const InkBox ink = InkOf(Draw());
    ASSERT_GE(ink.right, 0) << "no text drawn";
    // The label is at y = 1, one unit or 18 pixels above the middle row, 90.
    const int anchorX = 160, anchorY = 90 - 18;
    // Both end rows count, hence the + 1. The slack allows for soft letter edges that InkOf leaves
    // out.
    EXPECT_NEAR(ink.bottom - ink.top + 1, 36, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, anchorY, 2);
    // Four pixels of slack keep a small overhang or soft edge at the anchor from counting as ink
    // on that side.
    EXPECT_EQ(ink.left < anchorX - 4, GetParam().inkLeftOfAnchor);
    EXPECT_EQ(ink.right > anchorX + 4, GetParam().inkRightOfAnchor);
    if (GetParam().align == platform::TextAlign::Center) {
        EXPECT_NEAR((ink.left + ink.right) / 2.0, anchorX, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessDrawingTextTest,
    ::testing::Values(AlignCase{"Left", platform::TextAlign::Left, false, true},
                      AlignCase{"Center", platform::TextAlign::Center, true, true},
                      AlignCase{"Right", platform::TextAlign::Right, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessDrawingTest, AFrameOfAnotherShapeIsLetterboxed) {
    AddPicture("test/red", 0, 0, 2);
    const RgbaPicture frame = Draw(200, 200);
    ASSERT_EQ(frame.height, 200);
    // 200 x 113 pixels of view in the middle, 11.25 pixels per unit.
    EXPECT_EQ(frame.At(100, 10), kBlack);
    // The view covers about rows 44 to 156, so rows 10 and 190 lie in the bars.
    EXPECT_EQ(frame.At(100, 190), kBlack);
    EXPECT_EQ(frame.At(2, 50), kBackground);
    EXPECT_EQ(frame.At(100, 100), kRed);
    // The square is 2 units wide and reaches 11.25 pixels from the middle, so 14 is just past it.
    EXPECT_EQ(frame.At(100 + 14, 100), kBackground);
}

// A backdrop that hides the whole view is copied as it is, and the bars around the view stay
// black; one with see-through parts lets the scene's background colour show there.
TEST_F(HeadlessDrawingTest, AnOpaqueBackdropFillsTheViewAndSeeThroughOnesShowTheBackground) {
    WriteSvg("ring", R"(<circle cx="50" cy="50" r="10" fill="#0000ff"/>)");
    const struct {
        const char* picture;
        std::uint32_t corner, middle;
    } cases[] = {
        {"test/red", kRed, kRed},
        {"test/ring", kBackground, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Without this the red backdrop of the first case would show through the second, where the
        // background is expected.
        list.commands.clear();
        AddPicture(c.picture, 0, 0, 40);  // far larger than the 17.8 x 10 unit view
        // A later command must still be drawn over the backdrop; the probe at (100, 100) looks for
        // it.
        AddPicture("test/white", 0, 0, 1);
        const RgbaPicture frame = Draw(200, 200);
        ASSERT_EQ(frame.height, 200);
        EXPECT_EQ(frame.At(100, 10), kBlack);
        EXPECT_EQ(frame.At(100, 190), kBlack);
        // Close to the view's top left corner, far outside the ring picture's circle.
        EXPECT_EQ(frame.At(1, 44), c.corner);
        // The circle's radius is a tenth of 40 units, which is 4 units or 45 pixels. This probe is
        // 20 pixels above the middle: inside the circle, but clear of the white square, which
        // reaches less than 6.
        EXPECT_EQ(frame.At(100, 80), c.middle);
        EXPECT_EQ(frame.At(100, 100), 0xFFFFFFFF);
    }
}

}  // namespace
