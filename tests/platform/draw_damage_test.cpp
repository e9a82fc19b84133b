#include "platform/draw_damage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A view 20 x 10 units around the origin; pictures 1 unit square unless a case says otherwise.
DrawCommand Picture(const std::string& name, float x, float y, float size = 1) {
    DrawCommand c;
    c.picture = name;
    c.x = x;
    c.y = y;
    c.width = c.height = size;
    return c;
}

DrawCommand Text(const std::string& text, float x, float y, float height = 0.5f) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.x = x;
    c.y = y;
    c.textHeight = height;
    return c;
}

DrawList ListOf(std::vector<DrawCommand> commands) {
    DrawList list;
    list.view.halfWidth = 10;
    list.view.halfHeight = 5;
    list.commands = std::move(commands);
    return list;
}

const DrawList& Still() {
    static const DrawList list = ListOf({Picture("backdrop", 0, 0, 30), Picture("apple", -6, 2),
                                         Picture("pear", 6, -2), Text("7", 0, 3)});
    return list;
}

bool Covers(const DamageBox& box, const DamageBox& inner) {
    return box.left <= inner.left && box.bottom <= inner.bottom && box.right >= inner.right &&
           box.top >= inner.top;
}

bool Covered(const DrawDamage& damage, const DamageBox& inner) {
    for (const DamageBox& b : damage.boxes)
        if (Covers(b, inner)) return true;
    return false;
}

struct DamageCase {
    const char* name;
    std::function<void(DrawList&)> change;
    // What the damage must be: nothing, whole, or boxes covering these places (the entry's
    // box as it was and as it is) and nothing far from them.
    enum class Expect { Nothing, Whole, Boxes } expect;
    std::vector<DamageBox> mustCover;
    float mostArea = 0;  // the boxes together, at most
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

DamageBox Around(float x, float y, float half = 0.5f) {
    return {x - half, y - half, x + half, y + half};
}

using Expect = DamageCase::Expect;

class DrawDamageCases : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DrawDamageCases, DamageIsWhereThePictureChanged) {
    const DamageCase& c = GetParam();
    DrawList after = Still();
    c.change(after);
    const DrawDamage damage = CompareDrawLists(Still(), after);
    switch (c.expect) {
        case Expect::Nothing:
            EXPECT_TRUE(damage.nothing());
            break;
        case Expect::Whole:
            EXPECT_TRUE(damage.full);
            break;
        case Expect::Boxes: {
            ASSERT_FALSE(damage.full);
            ASSERT_FALSE(damage.boxes.empty());
            EXPECT_LE(damage.boxes.size(), DamageTracker::kMostBoxes);
            float area = 0;
            for (const DamageBox& b : damage.boxes) area += b.area();
            EXPECT_LE(area, c.mostArea);
            for (const DamageBox& inner : c.mustCover)
                EXPECT_TRUE(Covered(damage, inner))
                    << "not covered: " << inner.left << "," << inner.bottom << " .. " << inner.right
                    << "," << inner.top;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DrawDamageCases,
    ::testing::Values(
        DamageCase{"NothingChanged", [](DrawList&) {}, Expect::Nothing, {}, 0},
        DamageCase{"OnlyTheScenesOrderNumbersMoved",
                   [](DrawList& l) {
                       for (DrawCommand& c : l.commands) c.sceneOrder += 5;
                   },
                   Expect::Nothing,
                   {},
                   0},
        DamageCase{"OneSpriteMoved",
                   [](DrawList& l) { l.commands[1].x = -3; },
                   Expect::Boxes,
                   {Around(-6, 2), Around(-3, 2)},
                   2.5f},
        DamageCase{"TextChanged",
                   [](DrawList& l) { l.commands[3].text = "77"; },
                   Expect::Boxes,
                   // the longer line reaches further to both sides of its centre
                   {DamageBox{-0.6f, 2.7f, 0.6f, 3.3f}},
                   3},
        DamageCase{
            "EntryAdded",
            [](DrawList& l) { l.commands.insert(l.commands.begin() + 2, Picture("plum", 2, -3)); },
            Expect::Boxes,
            {Around(2, -3)},
            1.01f},
        DamageCase{"EntryRemoved",
                   [](DrawList& l) { l.commands.erase(l.commands.begin() + 2); },
                   Expect::Boxes,
                   {Around(6, -2)},
                   1.01f},
        // The pear now lies under the apple: where they overlap the picture changes.
        DamageCase{"OrderOfTwoChanged",
                   [](DrawList& l) {
                       l.commands[2].x = -6;
                       l.commands[2].y = 2;
                       std::swap(l.commands[1], l.commands[2]);
                   },
                   Expect::Boxes,
                   {Around(-6, 2), Around(6, -2)},
                   2.01f},
        DamageCase{"AlphaChanged",
                   [](DrawList& l) { l.commands[2].color.a = 128; },
                   Expect::Boxes,
                   {Around(6, -2)},
                   1.01f},
        DamageCase{"TintChanged",
                   [](DrawList& l) { l.commands[2].color.g = 0; },
                   Expect::Boxes,
                   {Around(6, -2)},
                   1.01f},
        DamageCase{"PictureSwapped",
                   [](DrawList& l) { l.commands[1].picture = "plum"; },
                   Expect::Boxes,
                   {Around(-6, 2)},
                   1.01f},
        // Turned by 45 degrees, the square reaches 0.71 units from its centre.
        DamageCase{"Turned",
                   [](DrawList& l) { l.commands[1].rotation = 45; },
                   Expect::Boxes,
                   {Around(-6, 2, 0.7f)},
                   2.01f},
        DamageCase{"FarOutsideTheView",
                   [](DrawList& l) { l.commands.push_back(Picture("a", 40, 0)); },
                   Expect::Nothing,
                   {},
                   0},
        DamageCase{"TheBackdropChanged",
                   [](DrawList& l) { l.commands[0].picture = "night"; },
                   Expect::Whole,
                   {},
                   0},
        DamageCase{"TheCameraMoved", [](DrawList& l) { l.view.centerX = 1; }, Expect::Whole, {}, 0},
        DamageCase{"TheBackgroundColourChanged",
                   [](DrawList& l) { l.view.background.r = 0; },
                   Expect::Whole,
                   {},
                   0},
        // Changes over most of the view: the whole is drawn.
        DamageCase{"ManyChangesAllOver",
                   [](DrawList& l) {
                       for (int i = 0; i < 40; ++i)
                           l.commands.push_back(Picture("dot", -9.5f + (i % 10) * 2.1f,
                                                        -4.5f + (i / 10) * 3.f, 2.f));
                   },
                   Expect::Whole,
                   {},
                   0},
        // Every entry moved to new places in the list: too much to compare one by one.
        DamageCase{"TheWholeOrderChanged",
                   [](DrawList& l) {
                       l.commands.clear();
                       for (int i = 0; i < 300; ++i)
                           l.commands.push_back(Picture("dot", (i % 20) - 9.5f, 0, 0.1f));
                   },
                   Expect::Whole,
                   {},
                   0}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Many separate changes are merged into at most a few boxes that still cover each of them.
TEST(DrawDamage, ManySmallChangesMergeIntoAFewBoxesCoveringThemAll) {
    DrawList before = ListOf({});
    for (int i = 0; i < 12; ++i)
        before.commands.push_back(Picture("dot", -9 + i * 1.6f, (i % 2) * 4.f - 2, 0.2f));
    DrawList after = before;
    for (DrawCommand& c : after.commands) c.y += 0.1f;
    const DrawDamage damage = CompareDrawLists(before, after);
    ASSERT_FALSE(damage.full);
    EXPECT_LE(damage.boxes.size(), DamageTracker::kMostBoxes);
    for (const DrawCommand& c : before.commands) EXPECT_TRUE(Covered(damage, BoundsOf(c)));
    for (const DrawCommand& c : after.commands) EXPECT_TRUE(Covered(damage, BoundsOf(c)));
    for (std::size_t i = 0; i < damage.boxes.size(); ++i)
        for (std::size_t j = i + 1; j < damage.boxes.size(); ++j)
            EXPECT_FALSE(damage.boxes[i].Overlaps(damage.boxes[j]));
}

// The tracker compares each list with the one before it: a first frame is all damage, a frame
// like the last none, and after Forget all again.
TEST(DrawDamage, TheTrackerComparesEachFrameWithTheLast) {
    DamageTracker tracker;
    EXPECT_TRUE(tracker.Next(Still()).full);
    EXPECT_TRUE(tracker.Next(Still()).nothing());
    DrawList moved = Still();
    moved.commands[1].y = 1.7f;  // overlapping where it was: one box
    EXPECT_EQ(tracker.Next(moved).boxes.size(), 1u);
    EXPECT_TRUE(tracker.Next(moved).nothing());
    tracker.Forget();
    EXPECT_TRUE(tracker.Next(moved).full);
}

// A line's box holds the widest letters it could be drawn with, on the side its alignment puts
// it, and turns with it about its anchor.
TEST(DrawDamage, ALinesBoxFollowsItsAlignmentAndTurn) {
    DrawCommand line = Text("WWW", 0, 0, 1);
    const DamageBox centred = BoundsOf(line);
    EXPECT_LT(centred.left, -2.3f);
    EXPECT_GT(centred.right, 2.3f);
    EXPECT_LT(centred.bottom, -0.8f);
    EXPECT_GT(centred.top, 0.8f);
    line.align = TextAlign::Left;
    const DamageBox left = BoundsOf(line);
    EXPECT_LT(left.left, 0);
    EXPECT_GT(left.right, 4.6f);
    line.align = TextAlign::Right;
    EXPECT_LT(BoundsOf(line).left, -4.6f);
    line.align = TextAlign::Center;
    line.rotation = 90;
    const DamageBox upright = BoundsOf(line);
    EXPECT_GT(upright.top, 2.3f);
    EXPECT_LT(upright.right, 1.3f);
}

}  // namespace
