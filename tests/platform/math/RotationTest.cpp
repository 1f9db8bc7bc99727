#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Rotation.h"

namespace mr {
namespace {

// Two rotations agree when they turn every axis the same way (q and -q are one rotation).
void ExpectSameRotation(const Quat& a, const Quat& b, float degrees = 1e-3f) {
    EXPECT_LT(Rotation::Angle(a, b), degrees)
        << "a=" << a.w << "," << a.x << "," << a.y << "," << a.z << " b=" << b.w << "," << b.x
        << "," << b.y << "," << b.z;
}

// Angles in degrees, equal modulo 360 (0 may read back as 359.9999).
void ExpectSameAngles(const Vec3& a, const Vec3& b, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(std::abs(a[i] - b[i]), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), tolerance)
            << "component " << i << ": " << a[i] << " vs " << b[i];
    }
}

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Rotation, EulerAxesFollowTheAuthoringConvention) {
    // Y up, Z forward, X right: yaw 90 turns forward to right, pitch 90 turns forward down,
    // roll 90 turns up to left.
    ExpectNear(Rotation::FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right);
    ExpectNear(Rotation::FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up);
    ExpectNear(Rotation::FromEuler({0, 0, 90}) * Axis::Up, -Axis::Right);
    // Z is applied first, then X, then Y.
    Quat combined = Rotation::FromEuler({30, 40, 50});
    Quat byHand = Rotation::AngleAxis(40, Axis::Up) * Rotation::AngleAxis(30, Axis::Right) *
                  Rotation::AngleAxis(50, Axis::Forward);
    ExpectSameRotation(combined, byHand);
}

TEST(Rotation, EulerRoundTripsGiveAnglesInZeroTo360) {
    struct Case {
        Vec3 In;
        Vec3 Out;
    };
    for (const Case& c :
         {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
          Case{{0, 370, 0}, {0, 10, 0}}, Case{{0, -720, 0}, {0, 0, 0}},
          Case{{45, 180, 270}, {45, 180, 270}}, Case{{0, 359.5f, 0}, {0, 359.5f, 0}},
          // Pitch beyond 90 has the same rotation with yaw and roll turned over.
          Case{{100, 0, 0}, {80, 180, 180}}}) {
        SCOPED_TRACE(testing::Message() << c.In.x << "," << c.In.y << "," << c.In.z);
        Vec3 out = Rotation::ToEuler(Rotation::FromEuler(c.In));
        ExpectSameAngles(out, c.Out, 2e-3f);
        for (float v : {out.x, out.y, out.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

TEST(Rotation, EulerRoundTripKeepsTheRotationNearAndAtGimbalLock) {
    // Near a pitch of +-90 the angles that carry yaw and roll shrink with cos(pitch); the
    // rotation read back must still be the same one to well under a thousandth of a degree.
    for (float pitch : {89.0f, 89.75f, 89.9f, 89.99f, 90.0f, -89.9f, -90.0f, 270.05f}) {
        for (float yaw : {0.0f, 37.0f, 145.0f, 300.0f}) {
            for (float roll : {0.0f, 20.0f, 200.0f}) {
                SCOPED_TRACE(testing::Message() << pitch << "," << yaw << "," << roll);
                Quat q = Rotation::FromEuler({pitch, yaw, roll});
                ExpectSameRotation(Rotation::FromEuler(Rotation::ToEuler(q)), q);
            }
        }
    }
}

TEST(Rotation, AngleBetweenEqualRotationsIsZero) {
    for (Vec3 e : {Vec3(0), Vec3(10, 20, 30), Vec3(89.9f, 10, 0)}) {
        Quat q = Rotation::FromEuler(e);
        EXPECT_LT(Rotation::Angle(q, q), 1e-4f);
        EXPECT_LT(Rotation::Angle(q, -q), 1e-4f);
    }
    EXPECT_NEAR(Rotation::Angle(QuatIdentity, Rotation::AngleAxis(0.01f, Axis::Up)), 0.01f, 1e-4f);
    EXPECT_NEAR(Rotation::Angle(QuatIdentity, Rotation::AngleAxis(180, Axis::Up)), 180.0f, 1e-3f);
}

TEST(Rotation, LookRotationTurnsForwardOntoTheDirectionWithUpAboveIt) {
    for (Vec3 dir :
         {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -3), Vec3(1, 1, 1), Vec3(-2, 0.5f, 1)}) {
        SCOPED_TRACE(testing::Message() << dir.x << "," << dir.y << "," << dir.z);
        Quat q = Rotation::LookRotation(dir);
        ExpectNear(q * Axis::Forward, glm::normalize(dir));
        Vec3 up = q * Axis::Up;
        EXPECT_NEAR(glm::dot(glm::cross(Axis::Up, q * Axis::Forward), up), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);  // up leans toward world up, never away
    }
    ExpectSameRotation(Rotation::LookRotation({1, 0, 0}), Rotation::FromEuler({0, 90, 0}));
    // Straight up or down (parallel to up) and zero still give proper rotations.
    for (Vec3 dir : {Vec3(0, 1, 0), Vec3(0, -5, 0)}) {
        Quat q = Rotation::LookRotation(dir);
        ExpectNear(q * Axis::Forward, glm::normalize(dir));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    ExpectSameRotation(Rotation::LookRotation(Vec3(0)), QuatIdentity);
}

TEST(Rotation, LerpTakesTheShorterArcAndClampsT) {
    Quat a = QuatIdentity;
    Quat b = Rotation::AngleAxis(90, Axis::Up);
    ExpectSameRotation(Rotation::Lerp(a, b, 0.5f), Rotation::AngleAxis(45, Axis::Up), 0.05f);
    ExpectSameRotation(Rotation::Lerp(a, b, -1.0f), a);
    ExpectSameRotation(Rotation::Lerp(a, b, 2.0f), b);
    // -b is the same rotation as b: the path must not go the long way round.
    ExpectSameRotation(Rotation::Lerp(a, -b, 0.5f), Rotation::AngleAxis(45, Axis::Up), 0.05f);
    EXPECT_NEAR(glm::length(Rotation::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace mr
