/*
 * Checks the arrow that swings over a row of multiplier sectors, and the rounding of the reward
 * computed from a multiplier. A position from 0 to 1 selects a sector and also sets the arrow's
 * angle, so the tests read the rotation back and turn it into a position again. Sectors are Vec3
 * values holding start, end and multiplier.
 */
#include "ui/multiplier/Arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/RectTransform.h"
#include "ui/multiplier/RewardText.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

TEST(Arrow, ASectorEndBelongsToTheNextAndUncoveredPositionsFallBack) {
    // A gap below 0.1 and above 0.9, so the fallback shows.
    const std::vector<Vec3> sectors = {{0.1f, 0.4f, 2.0f}, {0.4f, 0.6f, 3.0f}, {0.6f, 0.9f, 4.0f}};
    struct Case {
        float Value;
        float Multiplier;
    };
    // A sector includes its start but not its end: 0.4 gives 3, not 2. That leaves 0.9 uncovered
    // as well, so it falls back to the last sector just as 1.2 does, while 0.05 and -0.1 take the
    // first.
    for (const Case c : {Case{0.1f, 2.0f}, Case{0.4f, 3.0f}, Case{0.599f, 3.0f}, Case{0.6f, 4.0f},
                         Case{0.05f, 2.0f}, Case{-0.1f, 2.0f}, Case{0.9f, 4.0f}, Case{1.0f, 4.0f},
                         Case{1.2f, 4.0f}}) {
        EXPECT_EQ(Arrow::SectorOf(sectors, c.Value).z, c.Multiplier) << c.Value;
    }
    EXPECT_THROW(Arrow::SectorOf({}, 0.5f), std::invalid_argument);
}

struct ArrowRig {
    explicit ArrowRig(float speed) {
        SceneObject* object = world.CreateObject("Arrow");
        object->AddComponent<RectTransform>();
        arrow = object->AddComponent<Arrow>();
        LoadContext context;
        LoadFields(*arrow,
                   Json{{"_arrowMinMaxAngle", {{"_min", 60.0f}, {"_max", -60.0f}}},
                        {"_speed", speed},
                        {"_sectors", {{0.0f, 0.5f, 2.0f}, {0.5f, 1.0f, 3.0f}}}},
                   context);
    }
    // The arrow's turn about the axis facing the viewer, in degrees.
    float Angle() const {
        const Quat q = arrow->GetTransform().LocalRotation();
        // For a turn by angle a about z, the quaternion has z = sin(a/2) and w = cos(a/2), so
        // atan2 gives half the angle, with its sign.
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    }
    World world;
    Arrow* arrow = nullptr;
};

// The swing is counted in frames and turns on the frame whose step reaches an end; the angle
// shown in a frame is the position used in it.
TEST(Arrow, SwingsByItsSpeedPerFrameAndTurnsAtTheEnds) {
    ArrowRig rig(0.25f);
    rig.arrow->Run();
    std::vector<float> used;
    for (int frame = 0; frame < 9; ++frame) {
        rig.world.Frame(Frame60);
        // Inverts the mapping from position to angle: 60 degrees is 0, -60 degrees is 1, and the
        // span is 120. An angle of -30 gives 0.75.
        used.push_back((60.0f - rig.Angle()) / 120.0f);
    }
    const std::vector<float> expected = {0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f};
    ASSERT_EQ(used.size(), expected.size());
    for (size_t i = 0; i < used.size(); ++i) {
        EXPECT_NEAR(used[i], expected[i], 1e-4f) << "frame " << i;
    }
}

TEST(Arrow, StoppedItHoldsTheMiddleOfItsSector) {
    ArrowRig rig(0.1f);
    rig.arrow->Run();
    for (int frame = 0; frame < 4; ++frame) {
        rig.world.Frame(Frame60);  // positions 0.5 .. 0.8: the second sector
    }
    rig.arrow->Stop();
    EXPECT_FALSE(rig.arrow->IsRunning());
    EXPECT_EQ(rig.arrow->CurrentSector().z, 3.0f);
    // Turns the arrow away on purpose, so that the next frame has to put it back. The middle of
    // the sector from 0.5 to 1 is 0.75, which is -30 degrees.
    rig.arrow->GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 10.0f));
    rig.world.Frame(Frame60);
    EXPECT_NEAR(rig.Angle(), rig.arrow->AngleAt(0.75f), 1e-3f);
    EXPECT_NEAR(rig.arrow->CurrentValue(), 0.9f, 1e-5f);  // kept, not moved on
}

TEST(RewardText, TheRewardRoundsHalvesToTheEvenInteger) {
    struct Case {
        float Multiplier;
        int Earnings;
        int Reward;
    };
    // 2.5 x 1 gives 2, where rounding halves up would give 3. 1.5 x 37 = 55.5 goes to the even 56,
    // and 1.2 x 4 = 4.8 rounds to 5, which rules out truncation.
    for (const Case c : {Case{1.5f, 37, 56}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{1.5f, 1, 2},
                         Case{3.0f, 37, 111}, Case{1.2f, 4, 5}, Case{2.0f, 0, 0}}) {
        EXPECT_EQ(RewardText::Reward(c.Multiplier, c.Earnings), c.Reward)
            << c.Multiplier << " x " << c.Earnings;
    }
}

}  // namespace
}  // namespace mr
