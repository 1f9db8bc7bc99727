/*
 * Feeds two fingers to the touch reader and checks that the first one's movement is scaled and
 * reported without moving the runner.
 */
#include <gtest/gtest.h>

#include "movement/input/TouchInput.h"
#include "player/PlayerRig.h"

namespace mr {
namespace {

TEST(TouchInput, ReadsTheFirstFingersMovementAndSwitchesMultiTouchOff) {
    test::PlayerRig rig;
    auto* touch = rig.runner->AddComponent<TouchInput>();
    EXPECT_FALSE(rig.world.Require<Input>().MultiTouchEnabled());
    rig.Frame();
    EXPECT_FLOAT_EQ(0.0f, touch->GetInputPositionX());
    rig.pointer->State.Contacts = {{0, Vec2(100.0f, 300.0f)}, {1, Vec2(900.0f, 300.0f)}};
    rig.Frame();
    rig.pointer->State.Contacts = {{0, Vec2(140.0f, 300.0f)}, {1, Vec2(500.0f, 300.0f)}};
    rig.Frame();
    // The first finger moves 40 pixels right and the second 400 left, so a result of 0.6 shows
    // that the second is ignored.
    EXPECT_FLOAT_EQ(40.0f * 0.015f, touch->GetInputPositionX());
    // It steers nothing.
    EXPECT_FLOAT_EQ(0.0f, rig.movement->Offset());
}

}  // namespace
}  // namespace mr
