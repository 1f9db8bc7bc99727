#include <gtest/gtest.h>

#include "player/figure/FigurePose.h"

namespace mr {
namespace {

// Key moments of the one-off motions: where the arms are when the hit lands, and how they
// end. Negative X swings a hanging arm forwards; spread lifts it outwards.
TEST(FigurePose, PunchSlamCheerAndFallReachTheirKeyPoses) {
    struct Case {
        const char* What;
        FigureMotion Motion;
        float Progress;
        FigureLimb Limb;
        float SwingX, SpreadZ;
    };
    const Case cases[] = {
        {"punch lands: right arm straight ahead", FigureMotion::Attack, 0.45f, FigureLimb::ArmRight,
         -100.0f, 10.0f},
        {"punch over: arm down again", FigureMotion::Attack, 1.0f, FigureLimb::ArmRight, 0.0f,
         10.0f},
        {"slam raised: both arms overhead", FigureMotion::PowerAttack, 0.4f, FigureLimb::ArmLeft,
         -170.0f, -15.0f},
        {"slam lands: arms come down ahead", FigureMotion::PowerAttack, 0.5f, FigureLimb::ArmRight,
         -80.0f, 15.0f},
        {"cheer: arms up at the sides", FigureMotion::Victory, 0.0f, FigureLimb::ArmRight, 0.0f,
         150.0f},
        {"fallen: arms thrown out", FigureMotion::Die, 1.0f, FigureLimb::ArmLeft, -30.0f, -70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Vec3 limb = PoseFor(c.Motion, c.Progress, 35.0f).Of(c.Limb);
        EXPECT_NEAR(c.SwingX, limb.x, 0.5f);
        EXPECT_NEAR(c.SpreadZ, limb.z, 0.5f);
    }
    EXPECT_NEAR(-90.0f, PoseFor(FigureMotion::Die, 3.0f, 35.0f).Tilt.x, 1e-4f);
    const FigurePose rest = PoseFor(FigureMotion::Rest, 0.7f, 35.0f);
    EXPECT_EQ(Vec3(0.0f), rest.Of(FigureLimb::ArmRight));
    EXPECT_EQ(0.0f, rest.Lift);
}

// Running loops: a stride later the pose repeats, half a stride later the legs swap.
TEST(FigurePose, RunningLoopsAndSwapsLegsEveryHalfStride) {
    const float stride = 40.0f;
    const FigurePose a = PoseFor(FigureMotion::Run, 0.25f, stride);
    const FigurePose later = PoseFor(FigureMotion::Run, 3.25f, stride);
    const FigurePose half = PoseFor(FigureMotion::Run, 0.75f, stride);
    EXPECT_NEAR(stride, a.Of(FigureLimb::LegLeft).x, 1e-3f);
    EXPECT_NEAR(-stride, a.Of(FigureLimb::LegRight).x, 1e-3f);
    EXPECT_NEAR(a.Of(FigureLimb::LegLeft).x, later.Of(FigureLimb::LegLeft).x, 1e-3f);
    EXPECT_NEAR(a.Of(FigureLimb::LegLeft).x, half.Of(FigureLimb::LegRight).x, 1e-3f);
    // Arms swing against the legs on the same side.
    EXPECT_LT(a.Of(FigureLimb::ArmLeft).x * a.Of(FigureLimb::LegLeft).x, 0.0f);
}

}  // namespace
}  // namespace mr
