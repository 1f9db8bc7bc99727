#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "render/CameraMatrices.h"

namespace mr {
namespace {

// Where a world point lands on a 16:9 picture: x, y in -1..1 (right, up), depth in -1..1.
Vec3 Project(const CameraView& camera, Vec3 world) {
    const Vec4 clip =
        ProjectionMatrix(camera, 16.0f / 9.0f) * ViewMatrix(camera) * Vec4(world, 1.0f);
    EXPECT_GT(clip.w, 0.0f) << "point behind the camera";
    return Vec3(clip) / clip.w;
}

// The world is left-handed: a camera looking along +Z sees +X on the right and +Y up, and
// depth grows with distance. A mirrored projection would flip the first check.
TEST(CameraMatricesTest, ShowsTheWorldUnmirrored) {
    CameraView camera;
    camera.Position = {0.0f, 1.0f, -10.0f};
    const Vec3 ahead = Project(camera, {0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(Project(camera, {2.0f, 1.0f, 0.0f}).x, 0.1f);
    EXPECT_GT(Project(camera, {0.0f, 3.0f, 0.0f}).y, 0.1f);
    EXPECT_LT(Project(camera, {0.0f, 1.0f, 0.0f}).z, Project(camera, {0.0f, 1.0f, 50.0f}).z);
    EXPECT_NEAR(Project(camera, {0.0f, 1.0f, -10.0f + camera.Near}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(Project(camera, {0.0f, 1.0f, -10.0f + camera.Far}).z, 1.0f, 1e-4f);
}

TEST(CameraMatricesTest, FollowsTheCameraPoseAndFieldOfView) {
    CameraView camera;
    camera.Position = {5.0f, 0.0f, 0.0f};
    // Turned to look along -X: the origin is straight ahead, +Z is now on the right.
    camera.Rotation = Rotation::LookRotation(-Axis::Right);
    EXPECT_NEAR(Project(camera, Vec3(0.0f)).x, 0.0f, 1e-5f);
    EXPECT_GT(Project(camera, {0.0f, 0.0f, 1.0f}).x, 0.0f);

    // The top edge of a 90 degree view is at 45 degrees above the view axis.
    camera.FieldOfView = 90.0f;
    EXPECT_NEAR(Project(camera, {0.0f, 5.0f, 0.0f}).y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace mr
