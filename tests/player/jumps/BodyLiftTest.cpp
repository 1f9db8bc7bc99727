#include <gtest/gtest.h>

#include <algorithm>

#include "platform/paths/SplineFollower.h"
#include "player/PlayerRig.h"
#include "player/jumps/BodyLift.h"
#include "player/jumps/JumpHolder.h"

namespace mr {
namespace {

// The rig's runner as the game's template carries it: a switched-off spline follower holding
// the jump height, the jump holder and the body lift; the jump is an arc of 2 that lands at
// 0.6 s and stays on the ground until its last key.
class BodyLiftTest : public ::testing::Test {
protected:
    BodyLiftTest() {
        rig.runner->SetActive(false);
        rig.runner->AddComponent<SplineFollower>()->SetEnabled(false);
        JumpHolder* jumps = rig.runner->AddComponent<JumpHolder>();
        jumps->SetCurves(AnimationCurve({{0.0f, 0.0f}, {0.3f, 2.0f}, {0.6f, 0.0f}, {0.7f, 0.0f}}),
                         AnimationCurve({{0.0f, 2.0f}, {0.4f, 0.0f}, {0.5f, 0.0f}}));
        rig.runner->AddComponent<BodyLift>();
        rig.runner->SetActive(true);
        rig.Frame();
        ground = BodyY(*rig.boy);
    }
    static float BodyY(const Monster& body) { return body.GetTransform().Position().y; }

    test::PlayerRig rig;
    float ground = 0.0f;
};

TEST_F(BodyLiftTest, TheDrawnBodyRisesAndLandsWhileTheRunnerStaysOnThePath) {
    rig.player->JumpUp();
    float highest = ground;
    for (int frame = 0; frame < 50; ++frame) {
        rig.Frame();
        highest = std::max(highest, BodyY(*rig.boy));
        EXPECT_FLOAT_EQ(0.0f, rig.runner->GetTransform().Position().y) << frame;
        if (frame == 17) {
            EXPECT_NEAR(ground + 2.0f, BodyY(*rig.boy), 0.05f);  // t = 0.3 s: the top
        }
    }
    EXPECT_NEAR(ground + 2.0f, highest, 0.05f);
    EXPECT_NEAR(ground, BodyY(*rig.boy), 1e-5f);
    // A fall starts high at once and lands too.
    rig.player->JumpDown();
    rig.Frame();
    EXPECT_NEAR(ground + 2.0f, BodyY(*rig.boy), 0.05f);
    rig.Frame(40);
    EXPECT_NEAR(ground, BodyY(*rig.boy), 1e-5f);
}

TEST_F(BodyLiftTest, BodiesSwitchedInMidJumpLandWhereTheyStand) {
    rig.player->JumpUp();
    rig.Frame(18);
    const float top = BodyY(*rig.boy);
    ASSERT_GT(top, ground + 1.5f);
    // A gate mid-air: the new body takes the lifted one's place and lands with the jump.
    rig.player->SetNextEvolution(rig.small);
    EXPECT_FLOAT_EQ(top, BodyY(*rig.small));
    rig.Frame(30);
    EXPECT_NEAR(ground, BodyY(*rig.small), 1e-5f);
    // Death mid-air shows the start form without placing it: it must land as well.
    rig.player->JumpUp();
    rig.Frame(18);
    rig.player->Die();
    EXPECT_NEAR(BodyY(*rig.small), BodyY(*rig.boy), 1e-5f);
    rig.Frame(30);
    EXPECT_NEAR(ground, BodyY(*rig.boy), 1e-5f);
}

}  // namespace
}  // namespace mr
