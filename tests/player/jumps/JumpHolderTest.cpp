#include <gtest/gtest.h>

#include "platform/paths/SplineFollower.h"
#include "player/PlayerRig.h"
#include "player/jumps/JumpHolder.h"

namespace mr {
namespace {

// The jump holder on the rig's runner, which also carries a spline follower; frames of 1/60 s.
class JumpHolderTest : public ::testing::Test {
protected:
    JumpHolderTest() {
        rig.runner->SetActive(false);
        follower = rig.runner->AddComponent<SplineFollower>();
        follower->SetPath(rig.road->GetComponent<PathCreator>());
        jumps = rig.runner->AddComponent<JumpHolder>();
        jumps->SetCurves(AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 2.0f),
                         AnimationCurve({{0.0f, 2.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}}));
        rig.runner->SetActive(true);
        rig.Frame();
        follower->SetMotionOffset(Vec2(0.7f, 0.0f));
    }
    float Height() const { return follower->MotionOffset().y; }

    test::PlayerRig rig;
    SplineFollower* follower = nullptr;
    JumpHolder* jumps = nullptr;
};

TEST_F(JumpHolderTest, UpCurveIsFollowedAndItsLastWrittenValueKept) {
    rig.player->JumpUp();
    EXPECT_FLOAT_EQ(0.0f, Height());  // the first step, at t = 0
    rig.Frame(15);
    EXPECT_NEAR(1.0f, Height(), 1e-4f);  // t = 0.25 s
    rig.Frame(15);
    // t reached 0.5: the run ended without evaluating the end; the value of t = 29/60 stays.
    EXPECT_NEAR(2.0f * (29.0f / 60.0f) / 0.5f, Height(), 1e-4f);
    rig.Frame(10);
    EXPECT_NEAR(2.0f * (29.0f / 60.0f) / 0.5f, Height(), 1e-4f);
    EXPECT_FLOAT_EQ(0.7f, follower->MotionOffset().x);
}

TEST_F(JumpHolderTest, FallRunsForItsOwnLastKey) {
    rig.player->JumpDown();
    EXPECT_FLOAT_EQ(2.0f, Height());
    rig.Frame(40);  // t = 40/60 < 0.8: still following the fall curve
    EXPECT_GT(Height(), 0.0f);
    EXPECT_LT(Height(), 1.0f);
    rig.Frame(20);
    const float kept = Height();
    rig.Frame(5);
    EXPECT_FLOAT_EQ(kept, Height());
}

TEST_F(JumpHolderTest, ANewerRunSetsTheClockOfBothRuns) {
    // A fall, then 0.2 s later a jump. The fall keeps writing every frame (before the jump,
    // which started later, so the jump's value is what shows), but from now on both measure
    // from the jump's start and both end with the jump's duration: afterwards nothing writes.
    rig.player->JumpDown();
    rig.Frame(12);
    rig.player->JumpUp();
    EXPECT_FLOAT_EQ(0.0f, Height());
    rig.Frame(15);
    EXPECT_NEAR(1.0f, Height(), 1e-4f);
    rig.Frame(15);
    const float last = 2.0f * (29.0f / 60.0f) / 0.5f;
    EXPECT_NEAR(last, Height(), 1e-4f);
    // Had the fall kept its own start and duration (0.8 s), it would still be writing here.
    rig.Frame(20);
    EXPECT_NEAR(last, Height(), 1e-4f);
}

TEST_F(JumpHolderTest, ACurveWithoutKeysIsRefused) {
    jumps->SetCurves(AnimationCurve(), AnimationCurve());
    EXPECT_THROW(jumps->OnJumpStarted(), std::invalid_argument);
}

}  // namespace
}  // namespace mr
