/*
 * Compares a curved road's closest-point queries with a brute-force scan, and checks an
 * Euler-angle mask against a table of expected rotations. The first test moves random points of
 * the path sideways, walks the path in small steps to find the nearest sample, then asks the road
 * for the same offset, distance and point. The generator has a fixed seed, so a failure repeats
 * with the same positions.
 */
#include "movement/segments/PathSegment.h"

#include <gtest/gtest.h>

#include <random>

#include "movement/MovementScenes.h"
#include "platform/math/Rotation.h"

namespace mr {
namespace {

TEST(PathSegment, OffsetByPositionMatchesBruteForceOnACurvedPath) {
    World world;
    RoadSegment* road = test::AddRoad(world, "Bend", test::CurvedPath(), 3.0f, true, {2, 0, -1});
    const float length = road->Length();
    const int samples = 40000;
    std::mt19937 random(11);
    // Away from the ends: there a closest distance of the length wraps around to the start.
    std::uniform_real_distribution<float> along(4.0f, length - 4.0f);
    std::uniform_real_distribution<float> aside(-3.0f, 3.0f);
    for (int n = 0; n < 100; ++n) {
        Vec3 position = road->GetPointAtDistance(along(random)) +
                        Vec3(aside(random), aside(random) * 0.3f, aside(random));
        float bestDistance = 1e30f;
        float bestAlong = 0.0f;
        for (int i = 0; i <= samples; ++i) {
            float d = length * i / samples;
            // Stop holds the last sample, where d equals the length, at the end of the path;
            // wrapped to the start it would stand for the wrong point.
            float gap =
                glm::length(position - road->GetPointAtDistance(d, EndOfPathInstruction::Stop));
            if (gap < bestDistance) {
                bestDistance = gap;
                bestAlong = d;
            }
        }
        Vec3 q = road->GetPointAtDistance(bestAlong, EndOfPathInstruction::Stop);
        // The dot product with the normal keeps the side: a point one unit against the normal
        // gives -1, where a plain length would give 1.
        float bruteOffset = glm::dot(road->GetNormalAtDistance(bestAlong), position - q);
        SCOPED_TRACE(testing::Message()
                     << "position " << position.x << " " << position.y << " " << position.z);
        EXPECT_NEAR(road->GetOffsetByPosition(position), bruteOffset, 2e-3f);
        EXPECT_NEAR(road->GetClosestDistanceAlongPath(position), bestAlong, 0.02f);
        EXPECT_NEAR(glm::length(road->GetClosestPointOnPath(position) - position), bestDistance,
                    2e-3f);
    }
}

TEST(IgnoreRotation, ApplyZeroesTheFlaggedEulerAnglesAcrossTheWrap) {
    struct Case {
        Vec3 Euler;
        IgnoreRotation Flags;
        Vec3 Expected;
    };
    const Case cases[] = {
        {{350, 10, 355}, {true, false, false}, {0, 10, 355}},
        {{350, 359.5f, 5}, {false, true, false}, {350, 0, 5}},
        {{-10, 200, -0.5f}, {false, false, true}, {350, 200, 0}},
        {{20, -30, 40}, {true, true, false}, {0, 0, 40}},
        {{359.9f, 0.1f, 359.9f}, {false, false, false}, {359.9f, 0.1f, 359.9f}},
        {{45, 90, 135}, {true, true, true}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Euler.x << " " << c.Euler.y << " " << c.Euler.z);
        Quat result = c.Flags.Apply(Rotation::FromEuler(c.Euler));
        // Rotations are compared by the angle between them because different Euler triples can
        // mean the same one, such as -10 and 350 degrees.
        EXPECT_LT(Rotation::Angle(result, Rotation::FromEuler(c.Expected)), 1e-2f);
    }
}

}  // namespace
}  // namespace mr
