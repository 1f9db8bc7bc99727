/*
 * Checks how the player's move component changes speed, starts and stops a run, and brings the
 * runner back to the centre line. The tests call the component, step the rig's frames and read the
 * result from the movement it controls. Speed changes and centring make their first step inside
 * the call and go on once per frame, so the expected numbers depend on how many frames have run.
 */
#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace mr {
namespace {

using test::PlayerRig;
using test::SetFields;

class PlayerMoveTest : public ::testing::Test {
protected:
    PlayerMoveTest() {
        // With a factor of 0.5 each step covers half the remaining gap, which keeps the expected
        // speeds easy to work out.
        SetFields(*rig.move, {{"_speedChangeRate", 0.5}, {"_moveToOffsetSpeed", 3.0}});
        rig.Frame();
    }
    float Base() const { return rig.movement->Options().MoveSpeed(); }
    PlayerRig rig;
};

TEST_F(PlayerMoveTest, SetSpeedStepsByTheFactorEachFrameFromTheCallOn) {
    ASSERT_FLOAT_EQ(8.0f, rig.move->CurrentSpeed());
    rig.move->SetSpeed(4.0f);
    // From 8 towards 4 the gap halves each time: 6, then 5, then 4.5.
    EXPECT_FLOAT_EQ(6.0f, Base());  // the first step inside the call
    rig.Frame();
    EXPECT_FLOAT_EQ(5.0f, Base());
    rig.Frame();
    EXPECT_FLOAT_EQ(4.5f, Base());
}

TEST_F(PlayerMoveTest, SetSpeedEdgeFactors) {
    struct Case {
        float Factor;
        float Target;
        float AfterCall;
    };
    // At the target: nothing changes. Factor 1: a jump. Factors outside [0, 1] are clamped.
    for (const Case& c : {Case{0.5f, 8.0f, 8.0f}, Case{1.0f, 3.0f, 3.0f}, Case{2.0f, 3.0f, 3.0f},
                          Case{-1.0f, 3.0f, 8.0f}}) {
        // Each case leaves its own speed behind, so the base goes back to 8 first.
        rig.movement->SetSpeed(8.0f);
        rig.move->ChangeSpeedchangeRateValue(c.Factor);
        rig.move->SetSpeed(c.Target);
        EXPECT_FLOAT_EQ(c.AfterCall, Base()) << "factor " << c.Factor;
    }
}

TEST_F(PlayerMoveTest, ALaterSetSpeedReplacesTheEarlierOne) {
    rig.move->SetSpeed(0.0f);   // 8 -> 4
    rig.move->SetSpeed(16.0f);  // 4 -> 10
    EXPECT_FLOAT_EQ(10.0f, Base());
    rig.Frame();
    // Only the second routine went on: 13, not a pull towards 0 as well.
    EXPECT_FLOAT_EQ(13.0f, Base());
}

TEST_F(PlayerMoveTest, OnASlowSegmentTheChangeSettlesAndKeepsRunning) {
    rig.road->SetSpeedRateByLength(AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    rig.move->SetSpeed(8.0f);
    rig.Frame(60);
    // base = lerp(0.5 × base, 8, 0.5) settles at base = 16/3, never reaching 8 at rate 0.5.
    EXPECT_NEAR(16.0f / 3.0f, Base(), 1e-3f);
    rig.movement->SetSpeed(1.0f);
    rig.Frame();
    // The rate halves the base of 1 to 0.5, and the step goes halfway from there to 8, giving
    // 4.25.
    EXPECT_FLOAT_EQ(0.5f * (0.5f + 8.0f), Base());  // still running
}

TEST_F(PlayerMoveTest, StartLevelSetsTheStartSpeedAtOnceAndStartsAdvancing) {
    SetFields(*rig.move, {{"_startSpeed", 12.0}});
    rig.move->SetSpeed(0.0f);  // 8 -> 4, then on
    rig.move->StartLevel();
    EXPECT_TRUE(rig.move->CanMove());
    EXPECT_TRUE(rig.input->CanMove());
    EXPECT_FLOAT_EQ(12.0f, Base());
    float before = rig.movement->DistanceTravelled();
    rig.Frame();
    // The running change goes on from the start speed.
    EXPECT_FLOAT_EQ(6.0f, Base());
    EXPECT_GT(rig.movement->DistanceTravelled(), before);
    rig.move->StopMovement();
    before = rig.movement->DistanceTravelled();
    rig.Frame();
    EXPECT_FALSE(rig.input->CanMove());
    EXPECT_FLOAT_EQ(before, rig.movement->DistanceTravelled());
}

TEST_F(PlayerMoveTest, MoveToCenterBringsTheOffsetToZeroAndStopsAtTheAttackPoint) {
    rig.move->StartLevel();
    rig.movement->SetOffset(1.0f);
    SceneObject* attack = rig.world.CreateObject("AttackPoint");
    // The runner starts short of z 3, so the stop has to wait until it gets there.
    attack->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 3.0f));
    rig.move->MoveToCenter(attack->GetTransform());
    EXPECT_FALSE(rig.input->CanMove());
    EXPECT_TRUE(rig.move->CanMove());
    // The first step runs at once, with the frame time of the last frame.
    EXPECT_FLOAT_EQ(1.0f - 3.0f * test::Frame60, rig.movement->Offset());
    // At 3 units a second, 30 frames could cover 1.5 units, more than the offset of 1, so a step
    // without a limit would end below 0.
    rig.Frame(30);
    EXPECT_FLOAT_EQ(0.0f, rig.movement->Offset());  // never past 0
    rig.Frame(30);
    EXPECT_FALSE(rig.move->CanMove());
    EXPECT_GE(rig.movement->DistanceTravelled(), 3.0f);
    // The stop is noticed on a frame boundary, so the runner may overshoot by up to one frame's
    // travel, here 0.2 units at speed 12.
    EXPECT_LT(rig.movement->DistanceTravelled(), 3.0f + 12.0f * test::Frame60 + 1e-3f);
}

TEST_F(PlayerMoveTest, MoveToCenterWithTheAttackPointBehindStopsAtOnce) {
    rig.move->StartLevel();
    rig.Frame(30);
    rig.movement->SetOffset(1.0f);
    SceneObject* attack = rig.world.CreateObject("AttackPoint");
    attack->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 1.0f));
    rig.move->MoveToCenter(attack->GetTransform());
    EXPECT_FALSE(rig.move->CanMove());
    EXPECT_FALSE(rig.input->CanMove());
    // The stop comes before any centring step, so the offset keeps its value.
    EXPECT_FLOAT_EQ(1.0f, rig.movement->Offset());
}

}  // namespace
}  // namespace mr
