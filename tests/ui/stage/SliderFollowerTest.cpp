/*
 * Checks how a SliderFollower trails another slider: the range and a rise are taken over within
 * one frame, while a fall is approached by a share of the remaining gap per frame. FollowerRig
 * starts with the follower caught up at 80, so a test only changes the followed slider and steps
 * the world.
 */
#include "ui/stage/SliderFollower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// A followed bar at 80 of 0..100 and a follower that has caught up with it.
struct FollowerRig {
    explicit FollowerRig(float speed) {
        followed = AddSlider("Followed");
        followed->SetMaxValue(100.0f);
        followed->SetValue(80.0f);
        SceneObject* object = world.CreateObject("Follower");
        // Inactive until the followed slider and the speed are set, so the component first becomes
        // active with both in place.
        object->SetActive(false);
        object->AddComponent<RectTransform>();
        follower = object->AddComponent<Slider>();
        auto* trailing = object->AddComponent<SliderFollower>();
        trailing->SetFollowedSlider(followed);
        trailing->SetSpeed(speed);
        object->SetActive(true);
        world.Frame(Frame60);
    }
    Slider* AddSlider(const std::string& name) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<RectTransform>();
        return object->AddComponent<Slider>();
    }

    World world;
    Slider* followed = nullptr;
    Slider* follower = nullptr;
};

TEST(SliderFollower, TakesTheRangeAndARiseAtOnce) {
    FollowerRig rig(1.0f);
    EXPECT_FLOAT_EQ(100.0f, rig.follower->MaxValue());
    EXPECT_FLOAT_EQ(80.0f, rig.follower->Value());
    rig.followed->SetMinValue(50.0f);
    rig.followed->SetMaxValue(200.0f);
    // 190 lies above the old maximum of 100, so the new range and value have to arrive in the same
    // frame.
    rig.followed->SetValue(190.0f);
    rig.world.Frame(Frame60);
    EXPECT_FLOAT_EQ(50.0f, rig.follower->MinValue());
    EXPECT_FLOAT_EQ(200.0f, rig.follower->MaxValue());
    EXPECT_FLOAT_EQ(190.0f, rig.follower->Value());
}

TEST(SliderFollower, EasesDownAfterAFallFasterWithMoreSpeed) {
    struct Row {
        float Speed;
        float AfterOneFrame;  // 80 + (20 - 80) * min(speed / 60, 1)
    };
    // Speed 6 closes 6 / 60 = 0.1 of the gap of 60, giving 74. Speed 120 would give a factor of 2,
    // but the cap of 1 lands it on 20 without overshoot.
    const std::vector<Row> rows = {{6.0f, 74.0f}, {30.0f, 50.0f}, {120.0f, 20.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE("speed " + std::to_string(row.Speed));
        FollowerRig rig(row.Speed);
        rig.followed->SetValue(20.0f);
        rig.world.Frame(Frame60);
        EXPECT_NEAR(row.AfterOneFrame, rig.follower->Value(), 1e-3f);
        float last = rig.follower->Value();
        // At speed 6 each frame leaves 0.9 of the gap, so after 120 more frames the remaining 54
        // is far below the 0.5 allowed.
        for (int frame = 0; frame < 120; ++frame) {
            rig.world.Frame(Frame60);
            EXPECT_LE(rig.follower->Value(), last);
            EXPECT_GE(rig.follower->Value(), 20.0f);
            last = rig.follower->Value();
        }
        EXPECT_NEAR(20.0f, last, 0.5f);
    }
}

}  // namespace
}  // namespace mr
