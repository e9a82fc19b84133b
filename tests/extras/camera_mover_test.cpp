/*
 * Checks that a camera follows its target within a rectangle while keeping its own depth, and what
 * the clamp gives when its bounds are crossed.
 */
#include <gtest/gtest.h>

#include "extras/camera_mover.hpp"
#include "platform/engine.hpp"

using namespace platform;

namespace {

struct FollowCase {
    Vec3 target;
    float expectedX, expectedY;
};

class CameraFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(CameraFollow, StaysInsideItsBoundsAndKeepsItsDepth) {
    Engine engine;
    engine.RegisterScene("C", [](Scene& s) {
        // The target is created first and the camera second; the test body finds them as roots 0
        // and 1, so this order must stay.
        GameObject& target = s.Create("target");
        GameObject& cam = s.Create("cam");
        cam.SetPosition({0, 0, -10});
        auto& mover = cam.Add<CameraMover>();
        mover.Xmin = -2;
        mover.Xmax = 12;
        mover.Ymin = -1;
        mover.Ymax = 1;
        mover.target = target.ref();
    });
    engine.LoadSceneNow("C");
    // Moved before the frame runs, since the camera follows during the frame. A target at (20, 4)
    // lies beyond both upper bounds and gives (12, 1).
    engine.scene().roots()[0]->SetPosition(GetParam().target);
    engine.Frame(1 / 60.f);
    const Vec3 p = engine.scene().roots()[1]->position();
    EXPECT_FLOAT_EQ(p.x, GetParam().expectedX);
    EXPECT_FLOAT_EQ(p.y, GetParam().expectedY);
    EXPECT_FLOAT_EQ(p.z, -10);
}

INSTANTIATE_TEST_SUITE_P(Targets, CameraFollow,
                         ::testing::Values(FollowCase{{3, 0.5f, 7}, 3, 0.5f},
                                           FollowCase{{-5, 0.5f, 0}, -2, 0.5f},
                                           FollowCase{{20, 4, 0}, 12, 1},
                                           FollowCase{{0, -3, 0}, 0, -1}));

// With a minimum of 3 and a maximum of 1, a value below 3 gives 3 and a larger one gives 1: 2
// becomes 3, while 4 becomes 1.
TEST(CameraClamp, MinWinsBelowItWhenTheBoundsAreCrossed) {
    EXPECT_EQ(CameraMover::Clamp(-5, 3, 1), 3);
    EXPECT_EQ(CameraMover::Clamp(2, 3, 1), 3);
    EXPECT_EQ(CameraMover::Clamp(4, 3, 1), 1);
    EXPECT_EQ(CameraMover::Clamp(9, 3, 1), 1);
}

}  // namespace
