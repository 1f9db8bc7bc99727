/*
 * Runs a follower through whole frames and compares its distance, position and axes with values
 * worked out from the path itself, for a run that stays on the path, one that stops at its end and
 * one that loops.
 */
#include "platform/paths/SplineFollower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/paths/PathTestScenes.h"

namespace mr {
namespace {

TEST(SplineFollower, TravelsAtItsSpeedWithItsOffsetAndStopsOrLoopsAtTheEnd) {
    struct Case {
        bool Loop;
        int Frames;
    };
    for (Case c : {Case{false, 60}, Case{false, 1200}, Case{true, 1200}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.Loop << " frames " << c.Frames);
        World world;
        PathCreator* path = test::AddPath(world, "Rail", test::CurvedPath());
        const float length = path->Path().Length();
        auto* follower = world.CreateObject("Camera")->AddComponent<SplineFollower>();
        follower->SetPath(path);
        follower->SetLoop(c.Loop);
        follower->SetFollowSpeed(6.0f);
        follower->SetMotionOffset({1.5f, 0.5f});
        for (int i = 0; i < c.Frames; ++i) {
            world.Frame(1.0f / 60.0f);
        }
        float travelled = 6.0f * static_cast<float>(c.Frames) / 60.0f;
        float expected = c.Loop ? std::fmod(travelled, length) : std::min(travelled, length);
        // Guards the setup: at 6 units a second 1200 frames cover 120 units, and a path longer
        // than that would leave stopping and looping untested.
        ASSERT_GT(travelled, c.Frames > 60 ? length : 0.0f);
        EXPECT_NEAR(follower->DistanceTravelled(), expected, 1e-2f);

        const VertexPath& rail = path->Path();
        EndOfPathInstruction end = c.Loop ? EndOfPathInstruction::Loop : EndOfPathInstruction::Stop;
        // The pose is worked out from the follower's own distance, so rounding gathered over many
        // frames does not count against the tight position check.
        float d = follower->DistanceTravelled();
        Vec3 normal = rail.GetNormalAtDistance(d, end);
        Vec3 up = glm::cross(rail.GetDirectionAtDistance(d, end), normal);
        // The offset's first number goes along the normal, to the right, and its second along up.
        Vec3 expectedPosition = rail.GetPointAtDistance(d, end) + normal * 1.5f + up * 0.5f;
        const Transform& t = follower->GetTransform();
        EXPECT_LT(glm::length(t.Position() - expectedPosition), 1e-4f);
        EXPECT_GT(glm::dot(t.Up(), up), 0.9999f);
        EXPECT_GT(glm::dot(t.Right(), normal), 0.9999f);
    }
}

}  // namespace
}  // namespace mr
