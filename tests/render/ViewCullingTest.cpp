#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "render/CameraMatrices.h"
#include "render/ViewCulling.h"

namespace mr {
namespace {

// A camera at the origin looking down +Z: what lies ahead is drawn; what lies behind it, past
// the edges of the picture or beyond the far plane is skipped; a sphere that only grazes the
// picture counts as seen.
TEST(ViewCulling, SkipsWhatLiesWhollyOutsideThePicture) {
    CameraView camera;
    camera.FieldOfView = 60.0f;
    camera.Near = 0.3f;
    camera.Far = 200.0f;
    const Frustum view(ProjectionMatrix(camera, 16.0f / 9.0f) * ViewMatrix(camera));
    struct Case {
        const char* What;
        Vec3 Centre;
        float Radius;
        bool Seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"behind but reaching past the camera", {0, 0, -1}, 2, true},
        {"far off to the right", {60, 0, 10}, 1, false},
        {"grazing the right edge", {11.5f, 0, 10}, 2, true},
        {"above the picture", {0, 30, 10}, 1, false},
        {"beyond the far plane", {0, 0, 260}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Seen, view.Sees(c.Centre, c.Radius));
    }
}

// A mesh's sphere follows its object: moved, turned and scaled.
TEST(ViewCulling, AMeshsBoundsArePlacedByItsModelMatrix) {
    Mesh mesh;
    mesh.Positions = {{-1, -1, -1}, {1, 1, 1}, {3, 1, 1}};
    const MeshBounds bounds = BoundsOf(mesh);
    EXPECT_EQ(Vec3(1, 0, 0), bounds.Centre);
    EXPECT_NEAR(glm::length(Vec3(2, 1, 1)), bounds.Radius, 1e-5f);

    CameraView camera;
    const Frustum view(ProjectionMatrix(camera, 1.0f) * ViewMatrix(camera));
    const Mat4 behind = glm::translate(Mat4(1.0f), Vec3(0, 0, -20));
    EXPECT_FALSE(view.Sees(bounds, behind));
    // Grown twentyfold it reaches past the camera into the picture.
    EXPECT_TRUE(view.Sees(bounds, glm::scale(behind, Vec3(20.0f))));
    // Turned half round, the part off to the side comes in front.
    const Mat4 turned = glm::translate(Mat4(1.0f), Vec3(0, 0, 5)) *
                        glm::mat4_cast(Rotation::FromEuler({0, 180, 0}));
    EXPECT_TRUE(view.Sees(bounds, turned));
}

// A shape far enough to be a speck on the screen is not drawn; near or large it is.
TEST(ViewCulling, SpecksTooSmallToSeeAreLeftOut) {
    const MeshBounds unit{Vec3(0.0f), 0.5f};
    const float pixelsPerRadian = 720.0f / glm::radians(60.0f);  // about 688
    auto at = [](float z, float scale) {
        return glm::scale(glm::translate(Mat4(1.0f), Vec3(0, 0, z)), Vec3(scale));
    };
    // Half a metre across at 100 m: 0.25 / 100 * 688 = 1.7 pixels.
    EXPECT_TRUE(Frustum::BigEnough(unit, at(100, 1), Vec3(0.0f), pixelsPerRadian, 0.75f));
    // At 500 m: 0.34 pixels.
    EXPECT_FALSE(Frustum::BigEnough(unit, at(500, 1), Vec3(0.0f), pixelsPerRadian, 0.75f));
    // Scaled up tenfold it is seen there again.
    EXPECT_TRUE(Frustum::BigEnough(unit, at(500, 10), Vec3(0.0f), pixelsPerRadian, 0.75f));
    // The camera inside the shape always sees it.
    EXPECT_TRUE(Frustum::BigEnough(unit, at(0, 1), Vec3(0.0f), pixelsPerRadian, 100.0f));
}

}  // namespace
}  // namespace mr
