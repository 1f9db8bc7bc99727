#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace mr {
namespace {

// Drag steering on a lane limited to ±2 with a sensitivity of 0.01 per pixel.
class SteeringTest : public ::testing::Test {
protected:
    SteeringTest() {
        rig.Frame();
        rig.input->Enable();
    }
    // Presses at `from`, drags to `to` over a few frames and releases.
    void Drag(float from, float to) {
        rig.Pointer(from, true);
        rig.Frame();
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            rig.Pointer(from + (to - from) * static_cast<float>(i) / steps, true);
            rig.Frame();
        }
        rig.Pointer(to, false);
        rig.Frame();
    }
    test::PlayerRig rig;
};

TEST_F(SteeringTest, DragIsClampedAndBuildsNoReserve) {
    rig.Pointer(100.0f, true);
    rig.Frame();
    EXPECT_TRUE(rig.input->IsMoved());
    rig.Pointer(600.0f, true);
    rig.Frame();
    EXPECT_FLOAT_EQ(2.0f, rig.movement->Offset());
    // Back by 100 pixels: at once one unit in from the edge, not 4 units of reserve first.
    rig.Pointer(500.0f, true);
    rig.Frame();
    EXPECT_FLOAT_EQ(1.0f, rig.movement->Offset());
    rig.Pointer(500.0f, false);
    rig.Frame();
    EXPECT_FALSE(rig.input->IsMoved());
    EXPECT_FLOAT_EQ(1.0f, rig.movement->Offset());
}

TEST_F(SteeringTest, DragIsRelativeToWhereItStarts) {
    Drag(800.0f, 700.0f);
    EXPECT_FLOAT_EQ(-1.0f, rig.movement->Offset());
    // The same drag made elsewhere on the screen moves the runner by the same distance.
    Drag(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(-2.0f, rig.movement->Offset());
    Drag(0.0f, 150.0f);
    EXPECT_FLOAT_EQ(-0.5f, rig.movement->Offset());
}

TEST_F(SteeringTest, PointerMovedWhileSteeringIsOffIsNeverApplied) {
    rig.Pointer(100.0f, true);
    rig.Frame();
    rig.input->Disable();
    rig.Pointer(300.0f, true);
    rig.Frame();
    EXPECT_FLOAT_EQ(0.0f, rig.movement->Offset());
    rig.input->Enable();
    rig.Pointer(350.0f, true);
    rig.Frame();
    // Only the 50 pixels made with steering on count.
    EXPECT_FLOAT_EQ(0.5f, rig.movement->Offset());
}

TEST_F(SteeringTest, ADragGoesOnFromTheOffsetOnTheNewSegment) {
    // A transition whose centre line runs one unit to the right of the runner.
    TransitionSegment* transition = test::AddTransition(
        rig.world, "Transition", test::Straight(Vec3(1.0f, 0.0f, 0.0f), 50.0f), 3.0f);
    rig.Pointer(400.0f, true);
    rig.Frame();
    rig.Pointer(450.0f, true);
    rig.Frame();
    ASSERT_FLOAT_EQ(0.5f, rig.movement->Offset());
    // The runner has not been moved since (it is not advancing): on the transition it
    // stands one unit left of the centre line.
    rig.movement->Transit(*transition);
    ASSERT_NEAR(-1.0f, rig.movement->Offset(), 1e-4f);
    rig.Pointer(500.0f, true);
    rig.Frame();
    EXPECT_NEAR(-0.5f, rig.movement->Offset(), 1e-4f);
}

TEST_F(SteeringTest, NothingSteersBeforeTheRunStarts) {
    test::PlayerRig fresh;
    fresh.Frame();
    fresh.Pointer(100.0f, true);
    fresh.Frame();
    fresh.Pointer(400.0f, true);
    fresh.Frame();
    EXPECT_FLOAT_EQ(0.0f, fresh.movement->Offset());
    EXPECT_FALSE(fresh.input->IsMoved());
}

}  // namespace
}  // namespace mr
