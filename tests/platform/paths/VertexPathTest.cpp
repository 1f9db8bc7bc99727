/*
 * Checks the sampled path against answers found independently: a straight path with known
 * positions, a brute-force search for the closest point, and a curve length summed from tiny
 * chords. The curved path also has its frame of direction, normal and rotation tested along its
 * length, and settings or shapes that make no path must throw. Build places each bezier with an
 * identity matrix, so path and bezier coordinates can be compared directly.
 */
#include "platform/paths/VertexPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/math/Rotation.h"
#include "platform/paths/PathTestScenes.h"

namespace mr {
namespace {

using End = EndOfPathInstruction;

VertexPath Build(const BezierPath& bezier, float maxAngleError = 0.3f, float minSpacing = 0.0f) {
    return VertexPath(bezier, Mat4(1.0f), maxAngleError, minSpacing);
}

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VertexPath, DistancesOutsideThePathFollowTheEndMode) {
    VertexPath path = Build(BezierPath());  // 10 units along +Z
    ASSERT_FLOAT_EQ(path.Length(), 10.0f);
    struct Case {
        float Distance;
        End Mode;
        float ExpectedZ;
    };
    // On 10 units, Loop wraps: 25 leaves 5 after two rounds and -3 becomes 7. Reverse runs back
    // and forth: 12 is 2 units back from the end, so 8, and 25 is 5 units into the next forward
    // trip. At exactly 10, Loop is back at 0 while Reverse is still at the end.
    const Case cases[] = {
        {4.0f, End::Loop, 4.0f},     {10.0f, End::Loop, 0.0f},    {12.0f, End::Loop, 2.0f},
        {-3.0f, End::Loop, 7.0f},    {25.0f, End::Loop, 5.0f},    {10.0f, End::Reverse, 10.0f},
        {12.0f, End::Reverse, 8.0f}, {-3.0f, End::Reverse, 3.0f}, {25.0f, End::Reverse, 5.0f},
        {12.0f, End::Stop, 10.0f},   {-3.0f, End::Stop, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.Distance << " mode " << static_cast<int>(c.Mode));
        ExpectNear(path.GetPointAtDistance(c.Distance, c.Mode), {0.0f, 0.0f, c.ExpectedZ}, 1e-4f);
        EXPECT_NEAR(path.TimeAtDistance(c.Distance, c.Mode), c.ExpectedZ / 10.0f, 1e-5f);
    }
    // NaN compares false with everything, so no end mode could bring it into range.
    EXPECT_THROW(path.GetPointAtDistance(std::nanf("")), std::invalid_argument);
}

TEST(VertexPath, ClosestPointMatchesBruteForceOnACurvedPath) {
    VertexPath path = Build(test::CurvedPath());
    // Brute force: the nearest of many points spread evenly along the path.
    const int samples = 40000;
    std::vector<Vec3> dense(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        dense[i] = path.GetPointAtDistance(path.Length() * i / samples, End::Stop);
    }
    std::mt19937 random(7);
    // Reaches 2 units past both ends. Stop holds those at the end points, so the search is also
    // tried around the ends of the path.
    std::uniform_real_distribution<float> along(-2.0f, path.Length() + 2.0f);
    std::uniform_real_distribution<float> aside(-3.0f, 3.0f);
    for (int n = 0; n < 200; ++n) {
        Vec3 position = path.GetPointAtDistance(along(random), End::Stop) +
                        Vec3(aside(random), aside(random), aside(random));
        int best = 0;
        for (int i = 1; i <= samples; ++i) {
            if (glm::length(position - dense[i]) < glm::length(position - dense[best])) {
                best = i;
            }
        }
        float bruteDistance = glm::length(position - dense[best]);
        float bruteAlong = path.Length() * best / samples;

        SCOPED_TRACE(testing::Message()
                     << "position " << position.x << " " << position.y << " " << position.z);
        Vec3 closest = path.GetClosestPointOnPath(position);
        // From here to the end of the loop body this float hides the distribution of the same
        // name.
        float along = path.GetClosestDistanceAlongPath(position);
        EXPECT_NEAR(glm::length(position - closest), bruteDistance, 2e-3f);
        // Looser than the distance check, because close to the nearest point a small move along
        // the path hardly changes the distance.
        EXPECT_NEAR(along, bruteAlong, 0.02f);
        // The two queries must agree: the distance along the path leads back to the closest point.
        ExpectNear(path.GetPointAtDistance(along, End::Stop), closest, 1e-4f);
    }
}

TEST(VertexPath, FrameIsSquareLevelAndTheNormalPointsRight) {
    VertexPath path = Build(test::CurvedPath());
    for (float d = 0.0f; d < path.Length(); d += 0.37f) {
        SCOPED_TRACE(testing::Message() << "distance " << d);
        Vec3 direction = path.GetDirectionAtDistance(d);
        Vec3 normal = path.GetNormalAtDistance(d);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(direction, normal), 0.0f, 1e-5f);
        EXPECT_NEAR(normal.y, 0.0f, 1e-5f);  // roads stay level across
        // Right of the direction of travel, seen from above (left-handed, Y up).
        Vec3 right = glm::normalize(Vec3(direction.z, 0.0f, -direction.x));
        // Travel along +Z gives (1, 0, 0) as right. The normal is already known to be level and
        // square to the direction, so this mainly settles its sign.
        EXPECT_GT(glm::dot(normal, right), 0.999f);
        Quat rotation = path.GetRotationAtDistance(d);
        ExpectNear(rotation * Axis::Forward, direction, 1e-5f);
        // The rotation's up axis is the path normal, which points sideways, so an object given
        // this rotation as it stands lies on its side.
        ExpectNear(rotation * Axis::Up, normal, 1e-5f);
    }
}

TEST(VertexPath, SamplingKeepsTheCurvesLengthAndHonoursItsSettings) {
    BezierPath bezier = test::CurvedPath();
    // Summed in double, since adding so many tiny steps in float would lose digits that the 1e-4
    // tolerance needs.
    double curveLength = 0.0;
    for (int s = 0; s < bezier.SegmentCount(); ++s) {
        for (int i = 0; i < 20000; ++i) {
            curveLength += glm::length(bezier.Evaluate(s, (i + 1) / 20000.0f) -
                                       bezier.Evaluate(s, i / 20000.0f));
        }
    }
    struct Case {
        float MaxAngleError;
        float MinSpacing;
    };
    int previousCount = 1 << 30;
    // The order matters: the first three cases have no minimum spacing and a growing angle error,
    // and each must give fewer vertices than the one before.
    for (Case c : {Case{0.1f, 0.0f}, Case{0.3f, 0.0f}, Case{2.0f, 0.0f}, Case{0.3f, 1.5f}}) {
        SCOPED_TRACE(testing::Message()
                     << "angle " << c.MaxAngleError << " spacing " << c.MinSpacing);
        VertexPath path = Build(bezier, c.MaxAngleError, c.MinSpacing);
        // Relative to the curve's length: coarse sampling cuts corners and comes out shorter, so
        // it is allowed twenty times more.
        double tolerance = c.MaxAngleError <= 0.3f && c.MinSpacing == 0.0f ? 1e-4 : 2e-3;
        EXPECT_NEAR(path.Length() / curveLength, 1.0, tolerance);
        // Anchors are vertices; elsewhere vertices keep the minimum spacing.
        for (int i = 1; i < path.VertexCount(); ++i) {
            float spacing = path.CumulativeLengths()[i] - path.CumulativeLengths()[i - 1];
            bool anchor = false;
            for (int a = 0; a < bezier.SegmentCount() + 1; ++a) {
                // Every third control point is an anchor, so two segments have theirs at 0, 3 and
                // 6.
                anchor |= glm::length(path.Points()[i] - bezier.Points()[3 * a]) < 1e-4f;
            }
            if (!anchor && i + 1 < path.VertexCount() && c.MinSpacing > 0.0f) {
                EXPECT_GE(spacing, c.MinSpacing - 1e-4f);
            }
        }
        if (c.MinSpacing == 0.0f) {
            EXPECT_LT(path.VertexCount(), previousCount);  // a coarser error, fewer vertices
            previousCount = path.VertexCount();
        }
    }
}

TEST(VertexPath, RefusesSettingsAndShapesThatMakeNoPath) {
    const Vec3 p{1.0f, 2.0f, 3.0f};
    // Four points are a valid count, so it is the missing length that is refused here. The last
    // two cases below throw in BezierPath itself, before any sampling.
    EXPECT_THROW(Build(BezierPath({p, p, p, p})), std::invalid_argument);
    EXPECT_THROW(Build(BezierPath(), 0.0f), std::invalid_argument);
    EXPECT_THROW(Build(BezierPath(), 0.3f, -1.0f), std::invalid_argument);
    EXPECT_THROW(BezierPath({p, p, p}), std::invalid_argument);
    EXPECT_THROW(BezierPath({p, p, p, Vec3(INFINITY)}), std::invalid_argument);
}

}  // namespace
}  // namespace mr
